#pragma once

#include "model/AdrGroup.h"

// A fax group of the printer address book: a broadcast to several speed dials.
class CAdrGroupAioFax : public CAdrGroup
{
public:
    static constexpr quint16 kMaxId = 6;
    static constexpr quint16 kMaxMemberId = 200;
    static constexpr int kCapacity = 200;

    CAdrGroupAioFax() = default;
    CAdrGroupAioFax(const CAdrGroupAioFax& source);

    BookKind kind() const override;
    quint16 maxId() const override { return kMaxId; }
    quint16 maxMemberId() const override { return kMaxMemberId; }
    int capacity() const override { return kCapacity; }

    void CopyFrom(const CAdrGroupAioFax* source) { copyGroupFrom(source); }
    bool IsEqual(const CAdrGroupAioFax* other) const { return isGroupEqual(other); }
};
