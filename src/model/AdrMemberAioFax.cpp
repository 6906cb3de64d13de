/*
 * Gives fax entries their kind code, and a copy constructor that delegates its copying to
 * copyOrKeepDefaults.
 */
#include "model/AdrMemberAioFax.h"

#include "model/KindCodes.h"
#include "model/ModelError.h"

CAdrMemberAioFax::CAdrMemberAioFax(const CAdrMemberAioFax& source) : CAdrMemberAioAddress()
{
    copyOrKeepDefaults(*this, source);
}

BookKind CAdrMemberAioFax::kind() const
{
    return BookKind::Fax;
}
