#pragma once

#include "model/AdrMemberAioAddress.h"

// A fax destination of the printer address book (a speed dial).
class CAdrMemberAioFax : public CAdrMemberAioAddress
{
public:
    static constexpr quint16 kMaxId = 200;

    CAdrMemberAioFax() = default;
    CAdrMemberAioFax(const CAdrMemberAioFax& source);

    BookKind Kind() const override;
    quint16 MaxId() const override { return kMaxId; }

    // Copies every field including the change mark; a null source raises the model error.
    void CopyFrom(const CAdrMemberAioFax* source) { CopyAddressFrom(source); }
    // Equal in id, name and number; the change mark takes no part.
    bool IsEqual(const CAdrMemberAioFax* other) const { return IsAddressEqual(other); }

    QString GetPhoneNumber() const { return address; }
    void SetPhoneNumber(const QString& number) { address = number; }
};
