#pragma once

#include "model/AdrMemberAioAddress.h"

// An e-mail destination of the printer address book.
class CAdrMemberAioEmail : public CAdrMemberAioAddress
{
public:
    static constexpr quint16 kMaxId = 100;

    CAdrMemberAioEmail() = default;
    CAdrMemberAioEmail(const CAdrMemberAioEmail& source);

    BookKind kind() const override;
    quint16 maxId() const override { return kMaxId; }

    // Copies every field including the change mark; a null source raises the model error.
    void CopyFrom(const CAdrMemberAioEmail* source) { copyAddressFrom(source); }
    // Equal in id, name and address; the change mark takes no part.
    bool IsEqual(const CAdrMemberAioEmail* other) const { return isAddressEqual(other); }

    QString getMailAddress() const { return m_address; }
    void setMailAddress(const QString& mailAddress) { m_address = mailAddress; }
};
