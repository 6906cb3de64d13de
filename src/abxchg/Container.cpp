#include "abxchg/Container.h"

#include "abxchg/RecordCheck.h"
#include "abxchg/abxchgif.h"

#include <QtEndian>

#include <zlib.h>

#include <array>

namespace
{
constexpr char kMagic[8] = {'A', 'B', 'X', 'C', 'H', 'G', 'D', 'S'};
constexpr quint16 kFormatVersion = 1;
constexpr qsizetype kHeaderSize = 16;
constexpr qsizetype kSectionHeaderSize = 8;
constexpr qsizetype kTrailerSize = 4;

quint32 crcOf(const char* data, qsizetype length)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes lengths as uInt; feed large buffers in slices.
    while (length > 0) {
        const uInt slice = static_cast<uInt>(qMin<qsizetype>(length, 1 << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), slice);
        data += slice;
        length -= slice;
    }
    return static_cast<quint32>(crc);
}

template <class T> void appendLittleEndian(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// Reads forward through the bytes; every read checks what is left first.
class Cursor
{
public:
    explicit Cursor(QByteArrayView bytes) : m_bytes(bytes) {}

    qsizetype left() const { return m_bytes.size() - m_position; }
    bool readU16(quint16& value) { return readNumber(value); }
    bool readU32(quint32& value) { return readNumber(value); }
    // The next length bytes, or false when fewer are left.
    bool take(qsizetype length, QByteArrayView& out)
    {
        if (length < 0 || length > left())
            return false;
        out = m_bytes.sliced(m_position, length);
        m_position += length;
        return true;
    }

private:
    template <class T> bool readNumber(T& value)
    {
        QByteArrayView raw;
        if (!take(sizeof(T), raw))
            return false;
        value = qFromLittleEndian<T>(raw.data());
        return true;
    }

    QByteArrayView m_bytes;
    qsizetype m_position = 0;
};

// A section of removed ids carries the code of its kind with this bit set.
constexpr quint16 kRemovedIdsBit = 0x8000;

// What the sections of one container gave so far.
struct Decoded
{
    DataSet set;
    RemovedIds removed;
    std::array<bool, kRecordKindCount> seenRecords{};
    std::array<bool, kRecordKindCount> seenRemoved{};
};

bool readRemovedIds(RecordKind kind, quint16 size, quint32 count, QByteArrayView ids, Decoded& decoded)
{
    const auto slot = static_cast<size_t>(kind);
    if (isSingleRecordKind(kind) || decoded.seenRemoved.at(slot) || size != sizeof(quint16)
        || count > quint32(DataSet::kMaxRecordsPerKind))
        return false;
    decoded.seenRemoved[slot] = true;
    QList<quint16>& list = decoded.removed[slot];
    list.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i)
        list.append(qFromLittleEndian<quint16>(ids.data() + qsizetype(i) * size));
    return true;
}

bool readSection(Cursor& cursor, ContainerContent expected, Decoded& decoded)
{
    quint16 code = 0;
    quint16 size = 0;
    quint32 count = 0;
    if (!cursor.readU16(code) || !cursor.readU16(size) || !cursor.readU32(count))
        return false;
    const qsizetype length = qsizetype(size) * qsizetype(count); // both below 2^32: no overflow
    QByteArrayView records;
    if (!cursor.take(length, records))
        return false;
    RecordKind kind;
    if (expected == ContainerContent::DeviceChanges && (code & kRemovedIdsBit) != 0
        && kindOfSectionCode(static_cast<quint16>(code & ~kRemovedIdsBit), kind))
        return contentHolds(expected, kind) && readRemovedIds(kind, size, count, records, decoded);
    if (!kindOfSectionCode(code, kind))
        return true; // a section a later version added: skipped
    std::array<bool, kRecordKindCount>& seen = decoded.seenRecords;
    const auto slot = static_cast<size_t>(kind);
    if (!contentHolds(expected, kind) || seen.at(slot) || size != recordSize(kind))
        return false;
    seen[slot] = true;
    if (count > quint32(isSingleRecordKind(kind) ? 1 : DataSet::kMaxRecordsPerKind))
        return false;
    const auto* first = reinterpret_cast<const uint8_t*>(records.data());
    for (quint32 i = 0; i < count; ++i) {
        if (!isSoundRecord(kind, first + qsizetype(i) * size))
            return false;
    }
    decoded.set.setBytes(kind, records.toByteArray());
    return true;
}

void appendSectionHeader(QByteArray& out, quint16 code, int size, qsizetype count)
{
    appendLittleEndian<quint16>(out, code);
    appendLittleEndian<quint16>(out, static_cast<quint16>(size));
    appendLittleEndian<quint32>(out, static_cast<quint32>(count));
}
} // namespace

bool contentHolds(ContainerContent content, RecordKind kind)
{
    const bool pcFaxKind = kind == RecordKind::MyFax || kind == RecordKind::MyFaxGroup;
    switch (content) {
    case ContainerContent::PcFaxBook:
        return pcFaxKind;
    case ContainerContent::PrinterBackup:
        return !pcFaxKind;
    case ContainerContent::DevicePayload:
        return true;
    case ContainerContent::DeviceChanges:
        return !pcFaxKind;
    }
    return false;
}

QByteArray encodeContainer(const DataSet& set, ContainerContent content, const QList<RecordKind>& kinds,
                           const RemovedIds* removed)
{
    QList<RecordKind> removedKinds;
    qsizetype total = kHeaderSize + kTrailerSize;
    for (const RecordKind kind : kinds)
        total += kSectionHeaderSize + set.bytes(kind).size();
    for (const RecordKind kind : kAllRecordKinds) {
        const qsizetype count = removed ? removed->at(static_cast<size_t>(kind)).size() : 0;
        if (count > 0) {
            removedKinds.append(kind);
            total += kSectionHeaderSize + count * qsizetype(sizeof(quint16));
        }
    }
    QByteArray out;
    out.reserve(total);
    out.append(kMagic, sizeof(kMagic));
    appendLittleEndian<quint16>(out, kFormatVersion);
    appendLittleEndian<quint16>(out, static_cast<quint16>(content));
    appendLittleEndian<quint16>(out, static_cast<quint16>(kinds.size() + removedKinds.size()));
    appendLittleEndian<quint16>(out, 0);
    for (const RecordKind kind : kinds) {
        appendSectionHeader(out, sectionCode(kind), recordSize(kind), set.count(kind));
        out.append(set.bytes(kind));
    }
    for (const RecordKind kind : removedKinds) {
        const QList<quint16>& ids = removed->at(static_cast<size_t>(kind));
        appendSectionHeader(out, static_cast<quint16>(sectionCode(kind) | kRemovedIdsBit), sizeof(quint16),
                            ids.size());
        for (const quint16 id : ids)
            appendLittleEndian<quint16>(out, id);
    }
    appendLittleEndian<quint32>(out, crcOf(out.constData(), out.size()));
    return out;
}

int32_t decodeContainer(QByteArrayView bytes, ContainerContent expected, DataSet& set, RemovedIds* removed)
{
    if (bytes.size() < kHeaderSize + kTrailerSize)
        return ABIF_E_CORRUPT;
    const QByteArrayView body = bytes.first(bytes.size() - kTrailerSize);
    const quint32 storedCrc = qFromLittleEndian<quint32>(bytes.data() + body.size());
    if (body.first(sizeof(kMagic)) != QByteArrayView(kMagic, sizeof(kMagic))
        || crcOf(body.data(), body.size()) != storedCrc)
        return ABIF_E_CORRUPT;

    Cursor cursor(body.sliced(sizeof(kMagic)));
    quint16 version = 0;
    quint16 content = 0;
    quint16 sectionCount = 0;
    quint16 reserved = 0;
    if (!cursor.readU16(version) || !cursor.readU16(content) || !cursor.readU16(sectionCount)
        || !cursor.readU16(reserved))
        return ABIF_E_CORRUPT;
    if (version != kFormatVersion || content != static_cast<quint16>(expected))
        return ABIF_E_CORRUPT;

    Decoded decoded;
    for (quint16 i = 0; i < sectionCount; ++i) {
        if (!readSection(cursor, expected, decoded))
            return ABIF_E_CORRUPT;
    }
    if (cursor.left() != 0)
        return ABIF_E_CORRUPT;
    for (const RecordKind kind : kAllRecordKinds)
        set.setBytes(kind, decoded.set.bytes(kind));
    if (removed)
        *removed = decoded.removed;
    return ABIF_OK;
}
