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

bool readSection(Cursor& cursor, ContainerContent expected, DataSet& decoded,
                 std::array<bool, kRecordKindCount>& seen)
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
    if (!kindOfSectionCode(code, kind))
        return true; // a section a later version added: skipped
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
    decoded.setBytes(kind, records.toByteArray());
    return true;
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
    }
    return false;
}

QByteArray encodeContainer(const DataSet& set, ContainerContent content, const QList<RecordKind>& kinds)
{
    QByteArray out;
    qsizetype total = kHeaderSize + kTrailerSize;
    for (const RecordKind kind : kinds)
        total += kSectionHeaderSize + set.bytes(kind).size();
    out.reserve(total);
    out.append(kMagic, sizeof(kMagic));
    appendLittleEndian<quint16>(out, kFormatVersion);
    appendLittleEndian<quint16>(out, static_cast<quint16>(content));
    appendLittleEndian<quint16>(out, static_cast<quint16>(kinds.size()));
    appendLittleEndian<quint16>(out, 0);
    for (const RecordKind kind : kinds) {
        appendLittleEndian<quint16>(out, sectionCode(kind));
        appendLittleEndian<quint16>(out, static_cast<quint16>(recordSize(kind)));
        appendLittleEndian<quint32>(out, static_cast<quint32>(set.count(kind)));
        out.append(set.bytes(kind));
    }
    appendLittleEndian<quint32>(out, crcOf(out.constData(), out.size()));
    return out;
}

int32_t decodeContainer(QByteArrayView bytes, ContainerContent expected, DataSet& set)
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

    DataSet decoded;
    std::array<bool, kRecordKindCount> seen{};
    for (quint16 i = 0; i < sectionCount; ++i) {
        if (!readSection(cursor, expected, decoded, seen))
            return ABIF_E_CORRUPT;
    }
    if (cursor.left() != 0)
        return ABIF_E_CORRUPT;
    for (const RecordKind kind : kAllRecordKinds)
        set.setBytes(kind, decoded.bytes(kind));
    return ABIF_OK;
}
