/*
 * Merges the PC Fax entries first and then the groups, each through mergeKind. mergeKind starts
 * from theirs and applies every id where base and mine differ. Records of theirs that lose their
 * id to one of mine are moved to free ids, and the move is noted in a MergeTrace. The groups'
 * member lists are then fixed against the merged entries and the entries' moves.
 */
#include "abxchg/PcFaxMerge.h"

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
    // Two missing records count as the same, so an id that neither base nor mine holds is left
    // alone.
    return left == right || (left && right && *left == *right) || (!left && !right);
}

quint16 smallestFreeId(const RecordMap& records, quint16 maxId)
{
    // Ids start at 1, and 0 means no id is free; with ids 1, 2 and 4 taken, the result is 3.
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
                    MergeTrace& trace)
{
    const RecordMap baseRecords = recordsById(base, kind);
    const RecordMap mineRecords = recordsById(mine, kind);
    RecordMap result = recordsById(theirs, kind);
    const RecordMap theirRecords = result;
    RecordMap displaced;

    const auto applyMine = [&](quint16 id) {
        const QByteArray* before = lookup(baseRecords, id);
        const QByteArray* after = lookup(mineRecords, id);
        // Mine did not touch this id, so theirs' version stays.
        if (sameRecord(before, after))
            return;
        const QByteArray* current = lookup(theirRecords, id);
        // Only an id that mine added is displaced, and only when theirs holds different bytes
        // under it; identical bytes need no move.
        if (!before && current && !sameRecord(current, after))
            displaced[id] = *current;
        // A null after means mine removed the record.
        if (after) {
            result[id] = *after;
            trace.fromMine.insert(id);
        } else
            result.erase(id);
    };
    // Base ids come first, for changes and removals, then ids only mine holds, for additions.
    for (const auto& entry : baseRecords)
        applyMine(entry.first);
    for (const auto& entry : mineRecords) {
        if (baseRecords.find(entry.first) == baseRecords.end())
            applyMine(entry.first);
    }

    // Displaced records are placed only after all of mine is applied, so free ids are counted
    // against the final result; once none are free, the rest are dropped.
    for (auto& entry : displaced) {
        const quint16 newId = smallestFreeId(result, maxIdOfRecordKind(kind));
        if (newId == 0)
            break;
        // Rewrites the id at the record's start so that it matches its new key.
        abif::writeU16(reinterpret_cast<uint8_t*>(entry.second.data()), 0, newId);
        result[newId] = entry.second;
        trace.moved[entry.first] = newId;
    }
    return result;
}

// Rewrites a group's member list: ids moved by the merge follow their entry (for the groups of
// theirs only, whose members meant their entries), ids of entries no longer held are dropped.
void fixMembers(QByteArray& group, const RecordMap& entries, const Relocations* moved)
{
    auto* record = reinterpret_cast<uint8_t*>(group.data());
    QList<quint16> kept;
    bool changed = false;
    for (quint16 member : abif::readMembers(record, abif::kMyFaxGroupLayout)) {
        // Groups of mine get no moved map, since their members already use mine's ids.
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
    // Untouched groups keep their bytes as they were.
    if (changed)
        abif::writeMembers(record, abif::kMyFaxGroupLayout, kept);
}
} // namespace

DataSet mergePcFaxBooks(const DataSet& base, const DataSet& mine, const DataSet& theirs)
{
    MergeTrace entryTrace;
    const RecordMap entries = mergeKind(base, mine, theirs, RecordKind::MyFax, entryTrace);
    MergeTrace groupTrace;
    RecordMap groups = mergeKind(base, mine, theirs, RecordKind::MyFaxGroup, groupTrace);
    for (auto& entry : groups) {
        const bool isMine = groupTrace.fromMine.count(entry.first) != 0;
        fixMembers(entry.second, entries, isMine ? nullptr : &entryTrace.moved);
    }

    DataSet merged;
    merged.setBytes(RecordKind::MyFax, concatenated(entries));
    merged.setBytes(RecordKind::MyFaxGroup, concatenated(groups));
    return merged;
}
