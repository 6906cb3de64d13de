#include "model/AdrGroupAioFax.h"

#include "model/KindCodes.h"
#include "model/ModelError.h"

CAdrGroupAioFax::CAdrGroupAioFax(const CAdrGroupAioFax& source) : CAdrGroup()
{
    CopyOrKeepDefaults(*this, source);
}

quint16 CAdrGroupAioFax::Kind() const
{
    return kKindFaxGroup;
}
