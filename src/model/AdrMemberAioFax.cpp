#include "model/AdrMemberAioFax.h"

#include "model/KindCodes.h"
#include "model/ModelError.h"

CAdrMemberAioFax::CAdrMemberAioFax(const CAdrMemberAioFax& source) : CAdrMemberAioAddress()
{
    CopyOrKeepDefaults(*this, source);
}

BookKind CAdrMemberAioFax::Kind() const
{
    return BookKind::Fax;
}
