#pragma once

#include "model/AdrMember.h"

// What the printer's fax and e-mail entries have in common: besides id and name, one address
// text (the fax number or the e-mail address), copied and compared by one routine.
class CAdrMemberAioAddress : public CAdrMember
{
protected:
    CAdrMemberAioAddress() = default;

    // Raises the model error for a null source; copying onto itself does nothing.
    void copyAddressFrom(const CAdrMemberAioAddress* source);
    // False for a null argument, true for the same object.
    bool isAddressEqual(const CAdrMemberAioAddress* other) const;

    QString m_address;
};
