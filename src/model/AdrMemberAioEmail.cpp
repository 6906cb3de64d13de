#include "model/AdrMemberAioEmail.h"

#include "model/KindCodes.h"
#include "model/ModelError.h"

CAdrMemberAioEmail::CAdrMemberAioEmail(const CAdrMemberAioEmail& source) : CAdrMemberAioAddress()
{
    CopyOrKeepDefaults(*this, source);
}

quint16 CAdrMemberAioEmail::Kind() const
{
    return kKindMail;
}
