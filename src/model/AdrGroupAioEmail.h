/*
 * Fixes the e-mail group limits: group ids up to 10, member ids up to 100 and room for 10 members,
 * while CopyFrom and IsEqual forward to the base group's copy and comparison.
 */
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

    BookKind kind() const override;
    quint16 maxId() const override { return kMaxId; }
    quint16 maxMemberId() const override { return kMaxMemberId; }
    int capacity() const override { return kCapacity; }

    void CopyFrom(const CAdrGroupAioEmail* source) { copyGroupFrom(source); }
    bool IsEqual(const CAdrGroupAioEmail* other) const { return isGroupEqual(other); }
};
