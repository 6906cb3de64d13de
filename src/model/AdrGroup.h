#pragma once

#include "model/KindCodes.h"

#include <QList>
#include <QMap>
#include <QString>

// A named, numbered set of entries of one address book, used as a single destination. A group
// holds entry ids only; the container and the history keep them consistent with the entries.
class CAdrGroup
{
public:
    virtual ~CAdrGroup() = default;

    // The kind code of the group (kKindFaxGroup, kKindMailGroup or kKindPcFaxGroup).
    virtual BookKind kind() const = 0;
    // The largest group id of the kind.
    virtual quint16 maxId() const = 0;
    // The largest member id that copies and comparisons carry (the largest entry id).
    virtual quint16 maxMemberId() const = 0;
    // How many members the device or file record has room for.
    virtual int capacity() const = 0;

    // Stores the id, or raises the model error when it lies outside 1..maxId().
    void SetId(quint16 newId);
    quint16 GetId() const { return id; }
    QString GetIdText() const;

    void SetName(const QString& newName) { name = newName; }
    QString GetName() const { return name; }

    qint32 getChanged() const { return changed; }
    void setChanged(qint32 mark) { changed = mark; }

    // Enters the id as a member. A full group (capacity() ids held) silently stays as it is:
    // callers that must tell the user check hasRoomFor (model/GroupRoom.h) first.
    void AddMember(quint16 entryId);
    // Removes the id; an absent id is no error.
    void RemoveMember(quint16 entryId);
    bool isMember(quint16 entryId) const;
    // The member ids in ascending order.
    QList<quint16> getMemberIds() const;
    int GetMemberCount() const;
    // The member count as shown in the list: "(3)".
    QString GetMemberCountText() const;
    int GetFreeMemberCount() const { return capacity() - GetMemberCount(); }

    // Empties ids, then appends the members of this group that other lacks, then the members of
    // other that this group lacks. A null other leaves ids untouched.
    void DiffMembers(const CAdrGroup* other, QList<quint16>& ids) const;

protected:
    CAdrGroup() = default;
    CAdrGroup(const CAdrGroup&) = delete;
    CAdrGroup& operator=(const CAdrGroup&) = delete;

    // Raises the model error for a null source; copies id (through SetId), name, the members
    // within 1..maxMemberId() and the change mark.
    void copyGroupFrom(const CAdrGroup* source);
    // Raises the model error for a null argument; compares id, name and the members within
    // 1..maxMemberId().
    bool isGroupEqual(const CAdrGroup* other) const;

private:
    qint32 changed = 0;
    quint16 id = 0;
    QString name;
    // Entry id to mark; an id is a member when present with a mark other than 0.
    QMap<quint16, qint32> members;
};
