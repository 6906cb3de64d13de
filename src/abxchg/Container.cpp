#include "abxchg/Container.h"

#include "abxchg/RecordCheck.h"
#include "abxchg/abxchgif.h"

#include <QBuffer>
#include <QtEndian>

#include <zlib.h>

#include <array>

namespace
{
constexpr char kMagic[8] = {'A', 'B', 'X', 'C', 'H', 'G', 'D', 'S'};
constexpr quint16 kFormatVersion = 1;
constexpr qint64 kHeaderSize = 16;
constexpr qint64 kTrailerSize = 4;

// A running CRC-32 (zlib's) of everything that passed.
class Crc
{
public:
    void add(const char* data, qint64 length)
    {
        // zlib takes lengths as uInt; feed large blocks in slices.
        while (length > 0) {
            const uInt slice = static_cast<uInt>(qMin<qint64>(length, 1 << 30));
            m_value = crc32(m_value, reinterpret_cast<const Bytef*>(data), slice);
            data += slice;
            length -= slice;
        }
    }
    quint32 value() const { return static_cast<quint32>(m_value); }

private:
    uLong m_value = crc32(0L, Z_NULL, 0);
};

// Writes to the device and keeps the CRC of what was written.
class Writer
{
public:
    explicit Writer(QIODevice& out) : m_out(out) {}

    bool bytes(const char* data, qint64 length)
    {
        m_crc.add(data, length);
        return m_out.write(data, length) == length;
    }
    template <class T> bool number(T value)
    {
        char raw[sizeof(T)];
        qToLittleEndian(value, raw);
        return bytes(raw, sizeof(T));
    }
    bool crc()
    {
        char raw[4];
        qToLittleEndian(m_crc.value(), raw);
        return m_out.write(raw, 4) == 4;
    }

private:
    QIODevice& m_out;
    Crc m_crc;
};

// Reads forward from the device, never past the bytes it said it holds before the CRC, and
// keeps the CRC of what was read.
class Reader
{
public:
    Reader(QIODevice& in, qint64 bodyLength) : m_in(in), m_left(bodyLength) {}

    qint64 left() const { return m_left; }
    bool bytes(char* data, qint64 length)
    {
        if (length < 0 || length > m_left || m_in.read(data, length) != length)
            return false;
        m_crc.add(data, length);
        m_left -= length;
        return true;
    }
    template <class T> bool number(T& value)
    {
        char raw[sizeof(T)];
        if (!bytes(raw, sizeof(T)))
            return false;
        value = qFromLittleEndian<T>(raw);
        return true;
    }
    // Passes over bytes a later version wrote, in slices, keeping the CRC.
    bool skip(qint64 length)
    {
        char slice[4096];
        while (length > 0) {
            const qint64 part = qMin<qint64>(length, sizeof(slice));
            if (!bytes(slice, part))
                return false;
            length -= part;
        }
        return true;
    }
    bool crcMatches()
    {
        char raw[4];
        return m_in.read(raw, 4) == 4 && qFromLittleEndian<quint32>(raw) == m_crc.value();
    }

private:
    QIODevice& m_in;
    qint64 m_left;
    Crc m_crc;
};

bool readSection(Reader& reader, ContainerContent expected, DataSet& decoded,
                 std::array<bool, kRecordKindCount>& seen)
{
    quint16 code = 0;
    quint16 size = 0;
    quint32 count = 0;
    if (!reader.number(code) || !reader.number(size) || !reader.number(count))
        return false;
    const qint64 length = qint64(size) * qint64(count); // both below 2^32: no overflow
    if (length > reader.left())
        return false; // checked before anything is allocated for it
    RecordKind kind;
    if (!kindOfSectionCode(code, kind))
        return reader.skip(length); // a section a later version added
    const auto slot = static_cast<size_t>(kind);
    if (!contentHolds(expected, kind) || seen.at(slot) || size != recordSize(kind))
        return false;
    seen[slot] = true;
    if (count > quint32(isSingleRecordKind(kind) ? 1 : DataSet::kMaxRecordsPerKind))
        return false;
    QByteArray records(length, Qt::Uninitialized);
    if (!reader.bytes(records.data(), length))
        return false;
    const auto* first = reinterpret_cast<const uint8_t*>(records.constData());
    for (quint32 i = 0; i < count; ++i) {
        if (!isSoundRecord(kind, first + qsizetype(i) * size))
            return false;
    }
    decoded.setBytes(kind, records);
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

bool writeContainer(QIODevice& out, const DataSet& set, ContainerContent content,
                    const QList<RecordKind>& kinds)
{
    Writer writer(out);
    bool written = writer.bytes(kMagic, sizeof(kMagic)) && writer.number<quint16>(kFormatVersion)
                   && writer.number<quint16>(static_cast<quint16>(content))
                   && writer.number<quint16>(static_cast<quint16>(kinds.size())) && writer.number<quint16>(0);
    for (const RecordKind kind : kinds) {
        const QByteArray& records = set.bytes(kind);
        written = written && writer.number<quint16>(sectionCode(kind))
                  && writer.number<quint16>(static_cast<quint16>(recordSize(kind)))
                  && writer.number<quint32>(static_cast<quint32>(set.count(kind)))
                  && writer.bytes(records.constData(), records.size());
    }
    return written && writer.crc();
}

QByteArray encodeContainer(const DataSet& set, ContainerContent content, const QList<RecordKind>& kinds)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeContainer(buffer, set, content, kinds);
    return bytes;
}

int32_t readContainer(QIODevice& in, ContainerContent expected, DataSet& set)
{
    const qint64 length = in.size() - in.pos();
    if (in.isSequential() || length < kHeaderSize + kTrailerSize)
        return ABIF_E_CORRUPT;
    Reader reader(in, length - kTrailerSize);
    char magic[sizeof(kMagic)];
    quint16 version = 0;
    quint16 content = 0;
    quint16 sectionCount = 0;
    quint16 reserved = 0;
    if (!reader.bytes(magic, sizeof(magic))
        || QByteArrayView(magic, sizeof(magic)) != QByteArrayView(kMagic, sizeof(kMagic))
        || !reader.number(version) || !reader.number(content) || !reader.number(sectionCount)
        || !reader.number(reserved))
        return ABIF_E_CORRUPT;
    if (version != kFormatVersion || content != static_cast<quint16>(expected))
        return ABIF_E_CORRUPT;

    DataSet decoded;
    std::array<bool, kRecordKindCount> seen{};
    for (quint16 i = 0; i < sectionCount; ++i) {
        if (!readSection(reader, expected, decoded, seen))
            return ABIF_E_CORRUPT;
    }
    if (reader.left() != 0 || !reader.crcMatches())
        return ABIF_E_CORRUPT;
    for (const RecordKind kind : kAllRecordKinds)
        set.setBytes(kind, decoded.bytes(kind));
    return ABIF_OK;
}

int32_t decodeContainer(QByteArrayView bytes, ContainerContent expected, DataSet& set)
{
    QByteArray view = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&view);
    buffer.open(QIODevice::ReadOnly);
    return readContainer(buffer, expected, set);
}
