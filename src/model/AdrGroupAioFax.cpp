/*
 * Copy-constructs a fax group through copyOrKeepDefaults and reports the fax group kind.
 */
#include "model/AdrGroupAioFax.h"

#include "model/KindCodes.h"
#include "model/ModelError.h"

CAdrGroupAioFax::CAdrGroupAioFax(const CAdrGroupAioFax& source) : CAdrGroup()
{
    copyOrKeepDefaults(*this, source);
}

BookKind CAdrGroupAioFax::kind() const
{
    return BookKind::FaxGroup;
}
