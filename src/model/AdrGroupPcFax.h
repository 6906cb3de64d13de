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

    BookKind kind() const override;
    quint16 maxId() const override { return kMaxId; }
    quint16 maxMemberId() const override { return kMaxMemberId; }
    int capacity() const override { return kCapacity; }

    // Copies as every group does, and the update time.
    void CopyFrom(const CAdrGroupPcFax* source);
    // The update time takes no part.
    bool IsEqual(const CAdrGroupPcFax* other) const { return isGroupEqual(other); }

    QString GetUpdatedOnText() const;
    qint64 getUpdatedOn() const { return updatedOn; }
    void setUpdatedOn(qint64 secondsSinceEpoch) { updatedOn = secondsSinceEpoch; }

private:
    qint64 updatedOn = 0;
};
