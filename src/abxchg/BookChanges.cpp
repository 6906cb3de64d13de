/*
 * Computes, encodes and applies the differences between two printer address books. computeChanges
 * compares each printer kind id by id through recordsById, collecting added or changed records in
 * a DataSet and removed ids per kind. encodeChanges and decodeChanges carry that through the
 * container format as DeviceChanges content, and applyChanges replays it on a book. Single-record
 * kinds have no ids and are compared and replaced whole.
 */
#include "abxchg/BookChanges.h"

#include "abxchg/RecordsById.h"

BookChanges computeChanges(const DataSet& base, const DataSet& updated)
{
    BookChanges changes;
    for (const RecordKind kind : printerRecordKinds()) {
        if (isSingleRecordKind(kind)) {
            // A single-record kind is sent only when updated holds exactly one record that differs
            // from base, so an updated book without that record never clears the base's.
            if (updated.count(kind) == 1 && updated.bytes(kind) != base.bytes(kind))
                changes.records.setBytes(kind, updated.bytes(kind));
            continue;
        }
        const RecordMap before = recordsById(base, kind);
        const RecordMap after = recordsById(updated, kind);
        RecordMap changed;
        for (const auto& [id, record] : after) {
            const auto old = before.find(id);
            // Example: base holds ids 1 and 2, updated holds 2 unchanged and a new 3; changed gets
            // 3 and removed gets 1.
            if (old == before.end() || old->second != record)
                changed[id] = record;
        }
        QList<quint16>& removed = changes.removed[static_cast<size_t>(kind)];
        for (const auto& entry : before) {
            if (after.find(entry.first) == after.end())
                removed.append(entry.first);
        }
        changes.records.setBytes(kind, concatenated(changed));
    }
    return changes;
}

bool isEmpty(const BookChanges& changes)
{
    for (const RecordKind kind : kAllRecordKinds) {
        // Every kind is checked, not only the printer kinds computeChanges fills, so changes
        // decoded from elsewhere count as well.
        if (changes.records.count(kind) > 0 || !changes.removed.at(static_cast<size_t>(kind)).isEmpty())
            return false;
    }
    return true;
}

QByteArray encodeChanges(const BookChanges& changes)
{
    QList<RecordKind> present;
    // Only kinds with records are listed as present; removed ids travel separately, so a kind with
    // removals only is still encoded.
    for (const RecordKind kind : printerRecordKinds()) {
        if (changes.records.count(kind) > 0)
            present.append(kind);
    }
    return encodeContainer(changes.records, ContainerContent::DeviceChanges, present, &changes.removed);
}

int32_t decodeChanges(QByteArrayView bytes, BookChanges& changes)
{
    return decodeContainer(bytes, ContainerContent::DeviceChanges, changes.records, &changes.removed);
}

DataSet applyChanges(const DataSet& book, const BookChanges& changes)
{
    DataSet result = book;
    for (const RecordKind kind : printerRecordKinds()) {
        if (isSingleRecordKind(kind)) {
            if (changes.records.count(kind) == 1)
                result.setBytes(kind, changes.records.bytes(kind));
            continue;
        }
        RecordMap records = recordsById(book, kind);
        // Removals are applied before the changed records, so an id that is both removed and given
        // ends up holding the given record.
        for (const quint16 id : changes.removed.at(static_cast<size_t>(kind)))
            records.erase(id);
        for (const auto& [id, record] : recordsById(changes.records, kind))
            records[id] = record;
        result.setBytes(kind, concatenated(records));
    }
    return result;
}
