/*
 * Copies each record of a kind into a map keyed by its leading 16-bit little-endian field, and
 * concatenates such a map in ascending key order.
 */
#include "abxchg/RecordsById.h"

#include "abxchg/RecordFields.h"

RecordMap recordsById(const DataSet& set, RecordKind kind)
{
    RecordMap records;
    const int size = recordSize(kind);
    for (int i = 0; i < set.count(kind); ++i) {
        const uint8_t* record = set.at(kind, i);
        records[abif::readU16(record, 0)] = QByteArray(reinterpret_cast<const char*>(record), size);
    }
    return records;
}

QByteArray concatenated(const RecordMap& records)
{
    QByteArray bytes;
    for (const auto& entry : records)
        bytes.append(entry.second);
    return bytes;
}
