/*
 * Finds the records a three-way merge must settle by diffing the three books pairwise and
 * comparing which (kind, id) keys each difference touches.
 */
#include "exchange/BookConflicts.h"

#include <set>
#include <utility>

namespace
{
using RecordKey = std::pair<BookKind, quint16>;

RecordKey keyOf(const RecordChange& change)
{
    return {change.kind, change.id};
}

std::set<RecordKey> touched(const BookDifference& difference)
{
    std::set<RecordKey> keys;
    for (const RecordChange& change : difference.records)
        keys.insert(keyOf(change));
    return keys;
}
} // namespace

QList<RecordChange> conflictingChanges(const CAdrData& base, const CAdrData& theirs, const CAdrData& mine,
                                       quint16 kinds)
{
    const std::set<RecordKey> theirChanges = touched(diffBooks(base, theirs, kinds));
    const std::set<RecordKey> disagreements = touched(diffBooks(theirs, mine, kinds));
    QList<RecordChange> conflicts;
    for (const RecordChange& change : diffBooks(base, mine, kinds).records) {
        const RecordKey key = keyOf(change);
        // For example, say base names fax 5 "A", theirs "B" and mine "C": both sets hold the key,
        // so it is a conflict. Were mine "B" too, theirs-to-mine would not touch it. A removal in
        // mine can still conflict; an addition never does.
        if (change.type != ChangeType::Added && theirChanges.count(key) != 0 && disagreements.count(key) != 0)
            conflicts.append(change);
    }
    return conflicts;
}
