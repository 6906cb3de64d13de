#include "model/AdrMemberAioEmail.h"

#include "model/KindCodes.h"
#include "model/ModelError.h"

CAdrMemberAioEmail::CAdrMemberAioEmail(const CAdrMemberAioEmail& source) : CAdrMemberAioAddress()
{
    CopyOrKeepDefaults(*this, source);
}

BookKind CAdrMemberAioEmail::Kind() const
{
    return BookKind::Mail;
}
