/*
 * Copy-constructs an e-mail group through copyOrKeepDefaults and reports the e-mail group kind.
 */
#include "model/AdrGroupAioEmail.h"

#include "model/KindCodes.h"
#include "model/ModelError.h"

CAdrGroupAioEmail::CAdrGroupAioEmail(const CAdrGroupAioEmail& source) : CAdrGroup()
{
    copyOrKeepDefaults(*this, source);
}

BookKind CAdrGroupAioEmail::kind() const
{
    return BookKind::MailGroup;
}
