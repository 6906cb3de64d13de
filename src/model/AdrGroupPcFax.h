#pragma once

#include "model/AdrGroup.h"

// A group of the PC Fax address book.
class CAdrGroupPcFax : public CAdrGroup
{
public:
    static constexpr quint16 kMaxId = 500;
    static constexpr quint16 kMaxMemberId = 500;
    static constexpr int kCapacity = 30;

    CAdrGroupPcFax() = default;
    CAdrGroupPcFax(const CAdrGroupPcFax& source);

    BookKind Kind() const override;
    quint16 MaxId() const override { return kMaxId; }
    quint16 MaxMemberId() const override { return kMaxMemberId; }
    int Capacity() const override { return kCapacity; }

    // Copies as every group does, and the update time.
    void CopyFrom(const CAdrGroupPcFax* source);
    // The update time takes no part.
    bool IsEqual(const CAdrGroupPcFax* other) const { return IsGroupEqual(other); }

    QString GetUpdatedOnText() const;
    qint64 GetUpdatedOn() const { return updatedOn; }
    void SetUpdatedOn(qint64 secondsSinceEpoch) { updatedOn = secondsSinceEpoch; }

private:
    qint64 updatedOn = 0;
};
