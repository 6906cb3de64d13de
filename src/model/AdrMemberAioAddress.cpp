#include "model/AdrMemberAioAddress.h"

#include "model/ModelError.h"

void CAdrMemberAioAddress::CopyAddressFrom(const CAdrMemberAioAddress* source)
{
    if (!source)
        ThrowModelError();
    if (source == this)
        return;
    CopyBaseFrom(*source);
    address = source->address;
}

bool CAdrMemberAioAddress::IsAddressEqual(const CAdrMemberAioAddress* other) const
{
    if (!other)
        return false;
    return other == this || (IsBaseEqual(*other) && address == other->address);
}
