/*
 * Stores each record kind as fixed-size records back to back in one byte array, and derives counts
 * and record addresses by dividing and multiplying by recordSize. Changing printer records through
 * append or setBytes forgets the device version.
 */
#include "abxchg/DataSet.h"

#include <algorithm>

namespace
{
bool isPrinterKind(RecordKind kind)
{
    return printerRecordKinds().contains(kind);
}
} // namespace

int DataSet::count(RecordKind kind) const
{
    // Integer division: trailing bytes short of a whole record are not counted.
    return static_cast<int>(m_records.at(index(kind)).size() / recordSize(kind));
}

const uint8_t* DataSet::at(RecordKind kind, int index) const
{
    if (index < 0 || index >= count(kind))
        return nullptr;
    const QByteArray& records = bytes(kind);
    return reinterpret_cast<const uint8_t*>(records.constData()) + qsizetype(index) * recordSize(kind);
}

bool DataSet::append(RecordKind kind, const uint8_t* records, int count)
{
    const int size = recordSize(kind);
    const QByteArray added(reinterpret_cast<const char*>(records), qsizetype(count) * size);
    if (isSingleRecordKind(kind)) {
        if (count > 1)
            return false;
        setBytes(kind, added);
        return true;
    }
    // Written as a subtraction so the check cannot overflow int when count is large.
    if (count > kMaxRecordsPerKind - this->count(kind))
        return false;
    m_records[index(kind)].append(added);
    if (count > 0 && isPrinterKind(kind))
        m_deviceVersion.reset();
    return true;
}

void DataSet::setBytes(RecordKind kind, const QByteArray& records)
{
    m_records[index(kind)] = records;
    if (isPrinterKind(kind))
        m_deviceVersion.reset();
}

int DataSet::limit(RecordKind kind) const
{
    const int held = m_limits.at(index(kind));
    // A negative value means no limit was set; the kind's highest id is then the limit.
    return held < 0 ? maxIdOfRecordKind(kind) : held;
}

void DataSet::setLimit(RecordKind kind, int limit)
{
    // A limit of 70000 is stored as the kind's highest id; a negative one as 0, so a set limit
    // never reads as unset again.
    m_limits[index(kind)] = std::clamp(limit, 0, int(maxIdOfRecordKind(kind)));
}
