#pragma once

#include "model/AdrMemberAioAddress.h"

// A fax destination of the printer address book (a speed dial).
class CAdrMemberAioFax : public CAdrMemberAioAddress
{
public:
    static constexpr quint16 kMaxId = 200;

    CAdrMemberAioFax() = default;
    CAdrMemberAioFax(const CAdrMemberAioFax& source);

    BookKind kind() const override;
    quint16 maxId() const override { return kMaxId; }

    // Copies every field including the change mark; a null source raises the model error.
    void CopyFrom(const CAdrMemberAioFax* source) { copyAddressFrom(source); }
    // Equal in id, name and number; the change mark takes no part.
    bool IsEqual(const CAdrMemberAioFax* other) const { return isAddressEqual(other); }

    QString getPhoneNumber() const { return m_address; }
    void setPhoneNumber(const QString& number) { m_address = number; }
};
