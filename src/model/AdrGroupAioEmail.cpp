#include "model/AdrGroupAioEmail.h"

#include "model/KindCodes.h"
#include "model/ModelError.h"

CAdrGroupAioEmail::CAdrGroupAioEmail(const CAdrGroupAioEmail& source) : CAdrGroup()
{
    CopyOrKeepDefaults(*this, source);
}

quint16 CAdrGroupAioEmail::Kind() const
{
    return kKindMailGroup;
}
