#pragma once

#include "model/AdrMemberAioAddress.h"

// An e-mail destination of the printer address book.
class CAdrMemberAioEmail : public CAdrMemberAioAddress
{
public:
    static constexpr quint16 kMaxId = 100;

    CAdrMemberAioEmail() = default;
    CAdrMemberAioEmail(const CAdrMemberAioEmail& source);

    BookKind Kind() const override;
    quint16 MaxId() const override { return kMaxId; }

    // Copies every field including the change mark; a null source raises the model error.
    void CopyFrom(const CAdrMemberAioEmail* source) { CopyAddressFrom(source); }
    // Equal in id, name and address; the change mark takes no part.
    bool IsEqual(const CAdrMemberAioEmail* other) const { return IsAddressEqual(other); }

    QString GetMailAddress() const { return address; }
    void SetMailAddress(const QString& mailAddress) { address = mailAddress; }
};
