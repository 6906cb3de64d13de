#include "model/AdrGroupAioEmail.h"

#include "model/KindCodes.h"
#include "model/ModelError.h"

CAdrGroupAioEmail::CAdrGroupAioEmail(const CAdrGroupAioEmail& source) : CAdrGroup()
{
    CopyOrKeepDefaults(*this, source);
}

BookKind CAdrGroupAioEmail::Kind() const
{
    return BookKind::MailGroup;
}
