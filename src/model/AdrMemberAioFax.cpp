#include "model/AdrMemberAioFax.h"

#include "model/KindCodes.h"
#include "model/ModelError.h"

CAdrMemberAioFax::CAdrMemberAioFax(const CAdrMemberAioFax& source) : CAdrMemberAioAddress()
{
    CopyOrKeepDefaults(*this, source);
}

quint16 CAdrMemberAioFax::Kind() const
{
    return kKindFax;
}
