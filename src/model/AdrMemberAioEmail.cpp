/*
 * Gives e-mail entries their kind code, and a copy constructor that delegates its copying to
 * copyOrKeepDefaults.
 */
#include "model/AdrMemberAioEmail.h"

#include "model/KindCodes.h"
#include "model/ModelError.h"

CAdrMemberAioEmail::CAdrMemberAioEmail(const CAdrMemberAioEmail& source) : CAdrMemberAioAddress()
{
    copyOrKeepDefaults(*this, source);
}

BookKind CAdrMemberAioEmail::kind() const
{
    return BookKind::Mail;
}
