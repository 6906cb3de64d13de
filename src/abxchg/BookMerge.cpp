#include "abxchg/BookMerge.h"

#include "abxchg/RecordFields.h"
#include "abxchg/RecordsById.h"
#include "abxchg/abxchgif.h"

#include <QList>

#include <map>
#include <set>

namespace
{
using Relocations = std::map<quint16, quint16>;

const QByteArray* lookup(const RecordMap& records, quint16 id)
{
    const auto it = records.find(id);
    return it == records.end() ? nullptr : &it->second;
}

bool sameRecord(const QByteArray* left, const QByteArray* right)
{
    // Two absent records count as the same, as do equal bytes; the pointer test only saves the
    // byte comparison.
    return left == right || (left && right && *left == *right) || (!left && !right);
}

quint16 smallestFreeId(const RecordMap& records, quint16 maxId)
{
    // Ids are searched from 1 upward, so 0 is never handed out and serves as the answer when every
    // id up to maxId is taken.
    for (quint16 id = 1; id <= maxId; ++id) {
        if (records.find(id) == records.end())
            return id;
    }
    return 0;
}

// What merging one kind gave besides the records: the records of theirs that lost their id to
// one of mine (old id to new id), and the ids whose record is mine.
struct MergeTrace
{
    Relocations moved;
    std::set<quint16> fromMine;
};

// Applies mine's differences to base onto theirs.
RecordMap mergeKind(const DataSet& base, const DataSet& mine, const DataSet& theirs, RecordKind kind,
                    MergeConflicts conflicts, MergeTrace& trace)
{
    const RecordMap baseRecords = recordsById(base, kind);
    const RecordMap mineRecords = recordsById(mine, kind);
    RecordMap result = recordsById(theirs, kind);
    // A fixed copy of theirs, because result changes while applyMine runs and every lookup must
    // see theirs as it was before the merge.
    const RecordMap theirRecords = result;
    RecordMap displaced;

    const auto applyMine = [&](quint16 id) {
        const QByteArray* before = lookup(baseRecords, id);
        const QByteArray* after = lookup(mineRecords, id);
        // Mine did not touch this id, so theirs' record, or its absence, stays in the result.
        if (sameRecord(before, after))
            return;
        const QByteArray* current = lookup(theirRecords, id);
        // Mine added a record at an id where theirs holds a different one; theirs' record is set
        // aside to move to a free id and mine's takes the id, whatever conflicts says. Example:
        // base lacks id 5, mine adds A at 5 and theirs adds B at 5, so 5 becomes A and B is
        // displaced.
        if (!before && current && !sameRecord(current, after))
            displaced[id] = *current;
        else if (conflicts == MergeConflicts::TheirsWin && !sameRecord(before, current))
            return;
        // A missing after means mine deleted the record, so it is removed from the result too.
        if (after) {
            result[id] = *after;
            trace.fromMine.insert(id);
        } else
            result.erase(id);
    };
    // Base's ids first, then the ids only mine holds, so every id that either book holds is judged
    // exactly once.
    for (const auto& entry : baseRecords)
        applyMine(entry.first);
    for (const auto& entry : mineRecords) {
        if (baseRecords.find(entry.first) == baseRecords.end())
            applyMine(entry.first);
    }

    for (auto& entry : displaced) {
        // Displaced records are placed in ascending order of their old id, after all of mine's
        // records hold their ids; when nothing up to the kind's maximum id is free, this record
        // and every later displaced record are left out.
        const quint16 newId = smallestFreeId(result, maxIdOfRecordKind(kind));
        if (newId == 0)
            break;
        // The record's own id sits in its first two bytes and is rewritten so that it agrees with
        // its new key.
        abif::writeU16(reinterpret_cast<uint8_t*>(entry.second.data()), 0, newId);
        result[newId] = entry.second;
        trace.moved[entry.first] = newId;
    }
    return result;
}

// Rewrites a group's member list: ids moved by the merge follow their entry (for the groups of
// theirs only, whose members meant their entries), ids of entries no longer held are dropped.
void fixMembers(QByteArray& group, const abif::GroupLayout& layout, const RecordMap& entries,
                const Relocations* moved)
{
    auto* record = reinterpret_cast<uint8_t*>(group.data());
    QList<quint16> kept;
    bool changed = false;
    // A member is first moved to the entry's new id and only then checked against the merged
    // entries. Example: member 5 moved to 7 is kept as 7 when 7 is held; member 9 with no entry is
    // dropped.
    for (quint16 member : abif::readMembers(record, layout)) {
        if (moved) {
            const auto it = moved->find(member);
            if (it != moved->end()) {
                member = it->second;
                changed = true;
            }
        }
        if (entries.find(member) == entries.end()) {
            changed = true;
            continue;
        }
        kept.append(member);
    }
    // An untouched group keeps its bytes exactly as they were.
    if (changed)
        abif::writeMembers(record, layout, kept);
}

// The kinds whose groups list members of an entry kind.
struct GroupedKinds
{
    RecordKind entries;
    RecordKind groups;
    const abif::GroupLayout& layout;
};

const GroupedKinds kGroupedKinds[] = {
    {RecordKind::Fax, RecordKind::FaxGroup, abif::kFaxGroupLayout},
    {RecordKind::EMail, RecordKind::EMailGroup, abif::kEMailGroupLayout},
    {RecordKind::MyFax, RecordKind::MyFaxGroup, abif::kMyFaxGroupLayout},
};

void mergeGrouped(const DataSet& base, const DataSet& mine, const DataSet& theirs, MergeConflicts conflicts,
                  const GroupedKinds& kinds, DataSet& merged)
{
    MergeTrace entryTrace;
    const RecordMap entries = mergeKind(base, mine, theirs, kinds.entries, conflicts, entryTrace);
    MergeTrace groupTrace;
    RecordMap groups = mergeKind(base, mine, theirs, kinds.groups, conflicts, groupTrace);
    for (auto& entry : groups) {
        const bool isMine = groupTrace.fromMine.count(entry.first) != 0;
        // A group taken from mine already lists mine's ids, so it gets no relocation; a group from
        // theirs listed theirs' entries, which may have moved.
        fixMembers(entry.second, kinds.layout, entries, isMine ? nullptr : &entryTrace.moved);
    }
    merged.setBytes(kinds.entries, concatenated(entries));
    merged.setBytes(kinds.groups, concatenated(groups));
}

// Subject and body: one record without an id, mine's when mine changed it.
QByteArray mergeSingle(const DataSet& base, const DataSet& mine, const DataSet& theirs,
                       MergeConflicts conflicts, RecordKind kind)
{
    const QByteArray& before = base.bytes(kind);
    const QByteArray& after = mine.bytes(kind);
    const QByteArray& current = theirs.bytes(kind);
    // Theirs is kept when mine left the record unchanged, or when theirs changed it under
    // TheirsWin; example: base X, mine Y and theirs Z give Z under TheirsWin and Y otherwise.
    if (before == after || (conflicts == MergeConflicts::TheirsWin && current != before))
        return current;
    return after;
}
} // namespace

DataSet mergeBooks(const DataSet& base, const DataSet& mine, const DataSet& theirs, MergeConflicts conflicts)
{
    // merged starts default-constructed, so only the kinds set below come from this merge.
    DataSet merged;
    for (const GroupedKinds& kinds : kGroupedKinds)
        mergeGrouped(base, mine, theirs, conflicts, kinds, merged);
    // ServerAddress has no group kind, so its trace is filled but never read.
    MergeTrace serverTrace;
    merged.setBytes(
        RecordKind::ServerAddress,
        concatenated(mergeKind(base, mine, theirs, RecordKind::ServerAddress, conflicts, serverTrace)));
    for (const RecordKind kind : {RecordKind::EMailSubject, RecordKind::EMailBody})
        merged.setBytes(kind, mergeSingle(base, mine, theirs, conflicts, kind));
    return merged;
}
