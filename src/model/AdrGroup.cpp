/*
 * The shared half of every group kind: range checks against the kind's limits, a member set held
 * as a map from entry id to mark 1, and copy and comparison that carry only members passing the
 * check against maxMemberId(). Subclasses supply the limits and call copyGroupFrom and
 * isGroupEqual from their own CopyFrom and IsEqual.
 */
#include "model/AdrGroup.h"

#include "model/AdrMember.h"
#include "model/ModelError.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

void CAdrGroup::SetId(quint16 newId)
{
    if (!isIdInRange(newId, maxId()))
        throwModelError();
    id = newId;
}

QString CAdrGroup::GetIdText() const
{
    return formatIdText(id);
}

void CAdrGroup::AddMember(quint16 entryId)
{
    // The check counts held map entries, so a full fax group (capacity 200, 200 ids held) drops a
    // 201st id; re-adding a held id below capacity only rewrites its mark.
    if (members.size() >= capacity())
        return;
    members.insert(entryId, 1);
}

void CAdrGroup::RemoveMember(quint16 entryId)
{
    members.remove(entryId);
}

bool CAdrGroup::isMember(quint16 entryId) const
{
    return members.value(entryId, 0) != 0;
}

QList<quint16> CAdrGroup::getMemberIds() const
{
    QList<quint16> ids;
    ids.reserve(members.size());
    // QMap iterates in ascending key order, which gives the ascending result.
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        if (it.value() != 0)
            ids.append(it.key());
    }
    return ids;
}

int CAdrGroup::GetMemberCount() const
{
    int count = 0;
    for (const qint32 mark : members)
        count += mark != 0 ? 1 : 0;
    return count;
}

QString CAdrGroup::GetMemberCountText() const
{
    return formatResource(loadString(IDS_MEMBER_COUNT), {QString::number(GetMemberCount())});
}

void CAdrGroup::DiffMembers(const CAdrGroup* other, QList<quint16>& ids) const
{
    if (!other)
        return;
    // Example: this group {1,2} and other {2,3} give [1,3].
    ids.clear();
    for (const quint16 member : getMemberIds()) {
        if (!other->isMember(member))
            ids.append(member);
    }
    for (const quint16 member : other->getMemberIds()) {
        if (!isMember(member))
            ids.append(member);
    }
}

void CAdrGroup::copyGroupFrom(const CAdrGroup* source)
{
    if (!source)
        throwModelError();
    // Returning before SetId and clear() keeps a self-copy from emptying the very members it
    // reads.
    if (source == this)
        return;
    // SetId raises before any field is touched, so a source with an out-of-range id leaves this
    // group as it was.
    SetId(source->id);
    name = source->name;
    members.clear();
    const quint16 maxMember = maxMemberId();
    for (auto it = source->members.cbegin(); it != source->members.cend(); ++it) {
        if (it.value() != 0 && isIdInRange(it.key(), maxMember))
            members.insert(it.key(), 1);
    }
    changed = source->changed;
}

bool CAdrGroup::isGroupEqual(const CAdrGroup* other) const
{
    if (!other)
        throwModelError();
    if (other == this)
        return true;
    if (id != other->id || name != other->name)
        return false;
    // Walk both member maps in id order, looking only at the members a copy would carry.
    const quint16 maxMember = maxMemberId();
    const auto counted = [maxMember](QMap<quint16, qint32>::const_iterator it) {
        return it.value() != 0 && isIdInRange(it.key(), maxMember);
    };
    auto mine = members.cbegin();
    auto theirs = other->members.cbegin();
    // Example: {3,5} against {3,5,7}: 3 and 5 match, then this side ends while the other still
    // holds 7, so the result is false.
    for (;;) {
        while (mine != members.cend() && !counted(mine))
            ++mine;
        while (theirs != other->members.cend() && !counted(theirs))
            ++theirs;
        const bool mineDone = mine == members.cend();
        const bool theirsDone = theirs == other->members.cend();
        if (mineDone || theirsDone)
            return mineDone && theirsDone;
        if (mine.key() != theirs.key())
            return false;
        ++mine;
        ++theirs;
    }
}
