#include "model/AdrGroupAioFax.h"

#include "model/KindCodes.h"
#include "model/ModelError.h"

CAdrGroupAioFax::CAdrGroupAioFax(const CAdrGroupAioFax& source) : CAdrGroup()
{
    CopyOrKeepDefaults(*this, source);
}

BookKind CAdrGroupAioFax::Kind() const
{
    return BookKind::FaxGroup;
}
