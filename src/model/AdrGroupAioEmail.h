#pragma once

#include "model/AdrGroup.h"

// An e-mail group of the printer address book.
class CAdrGroupAioEmail : public CAdrGroup
{
public:
    static constexpr quint16 kMaxId = 10;
    static constexpr quint16 kMaxMemberId = 100;
    static constexpr int kCapacity = 10;

    CAdrGroupAioEmail() = default;
    CAdrGroupAioEmail(const CAdrGroupAioEmail& source);

    BookKind Kind() const override;
    quint16 MaxId() const override { return kMaxId; }
    quint16 MaxMemberId() const override { return kMaxMemberId; }
    int Capacity() const override { return kCapacity; }

    void CopyFrom(const CAdrGroupAioEmail* source) { CopyGroupFrom(source); }
    bool IsEqual(const CAdrGroupAioEmail* other) const { return IsGroupEqual(other); }
};
