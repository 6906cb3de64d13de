/*
 * Copies and compares the id, name and address text that fax and e-mail entries share.
 */
#include "model/AdrMemberAioAddress.h"

#include "model/ModelError.h"

void CAdrMemberAioAddress::copyAddressFrom(const CAdrMemberAioAddress* source)
{
    if (!source)
        throwModelError();
    // Copying onto itself is skipped.
    if (source == this)
        return;
    copyBaseFrom(*source);
    m_address = source->m_address;
}

bool CAdrMemberAioAddress::isAddressEqual(const CAdrMemberAioAddress* other) const
{
    if (!other)
        return false;
    // The same object counts as equal without a field check; the change mark is never compared.
    return other == this || (isBaseEqual(*other) && m_address == other->m_address);
}
