/*
 * Writes and reads the binary container. It holds a 16-byte header (magic, format version, content
 * code, section count and a reserved zero), then sections that each start with an 8-byte header of
 * code, record size and record count, then a CRC-32 of every byte before it. Writer and Reader
 * wrap the device and keep that CRC as bytes pass, and Writer::crc appends the CRC without feeding
 * it back in. readContainer gathers the sections into a Decoded and copies them into the caller's
 * set only after the whole body, its exact length and the CRC have checked out, so a failed read
 * leaves the set as it was.
 */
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
// The header is the 8 magic bytes plus four 16-bit numbers.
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
            // uInt may be 32 bits, and slices of at most 2^30 bytes keep each cast in range. A 3
            // GiB block therefore goes through in three calls.
            const uInt slice = static_cast<uInt>(qMin<qint64>(length, 1 << 30));
            m_value = crc32(m_value, reinterpret_cast<const Bytef*>(data), slice);
            data += slice;
            length -= slice;
        }
    }
    quint32 value() const { return static_cast<quint32>(m_value); }

private:
    // crc32 with a null buffer gives zlib's start value for a fresh checksum.
    uLong m_value = crc32(0L, Z_NULL, 0);
};

// Writes to the device and keeps the CRC of what was written.
class Writer
{
public:
    explicit Writer(QIODevice& out) : m_out(out) {}

    bool bytes(const char* data, qint64 length)
    {
        // The CRC takes the bytes even if the write then falls short. The result is false in that
        // case, and the callers' && chains stop writing.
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
    // bodyLength excludes the 4-byte trailer, so no section can read into the stored CRC.
    Reader(QIODevice& in, qint64 bodyLength) : m_in(in), m_left(bodyLength) {}

    qint64 left() const { return m_left; }
    bool bytes(char* data, qint64 length)
    {
        // Refuses a negative length, a read past the body or a short read before touching the CRC
        // or the count of bytes left.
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
        // Reads straight from the device rather than through bytes, so the stored CRC is neither
        // added to the checksum nor counted against the body.
        return m_in.read(raw, 4) == 4 && qFromLittleEndian<quint32>(raw) == m_crc.value();
    }

private:
    QIODevice& m_in;
    qint64 m_left;
    Crc m_crc;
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

// The section's ids; length was checked against what the container holds.
bool readRemovedIds(Reader& reader, RecordKind kind, quint16 size, quint32 count, qint64 length,
                    Decoded& decoded)
{
    const auto slot = static_cast<size_t>(kind);
    // Only kinds with a list of records can lose records. Each kind may have one such section,
    // each id is two bytes, and the count is capped like the records of a kind.
    if (isSingleRecordKind(kind) || decoded.seenRemoved.at(slot) || size != sizeof(quint16)
        || count > quint32(DataSet::kMaxRecordsPerKind))
        return false;
    decoded.seenRemoved[slot] = true;
    QByteArray raw(length, Qt::Uninitialized);
    if (!reader.bytes(raw.data(), length))
        return false;
    QList<quint16>& ids = decoded.removed[slot];
    ids.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i)
        ids.append(qFromLittleEndian<quint16>(raw.constData() + qsizetype(i) * size));
    return true;
}

bool readSection(Reader& reader, ContainerContent expected, Decoded& decoded)
{
    quint16 code = 0;
    quint16 size = 0;
    quint32 count = 0;
    if (!reader.number(code) || !reader.number(size) || !reader.number(count))
        return false;
    // For example, size 40 and count 100 give 4000 bytes, which must fit in what is left of the
    // body.
    const qint64 length = qint64(size) * qint64(count); // both below 2^32: no overflow
    if (length > reader.left())
        return false; // checked before anything is allocated for it
    RecordKind kind;
    // The removed bit counts as such only in a changes container. In any other container the code
    // is looked up as it stands.
    if (expected == ContainerContent::DeviceChanges && (code & kRemovedIdsBit) != 0
        && kindOfSectionCode(static_cast<quint16>(code & ~kRemovedIdsBit), kind))
        return contentHolds(expected, kind) && readRemovedIds(reader, kind, size, count, length, decoded);
    // Unknown codes are passed over through the reader, so the CRC still covers them and the body
    // length still bounds them.
    if (!kindOfSectionCode(code, kind))
        return reader.skip(length); // a section a later version added
    std::array<bool, kRecordKindCount>& seen = decoded.seenRecords;
    const auto slot = static_cast<size_t>(kind);
    // A record section must be of a kind the content allows, appear once, and use the kind's fixed
    // record size.
    if (!contentHolds(expected, kind) || seen.at(slot) || size != recordSize(kind))
        return false;
    seen[slot] = true;
    // A single-record kind allows a count of 0 or 1.
    if (count > quint32(isSingleRecordKind(kind) ? 1 : DataSet::kMaxRecordsPerKind))
        return false;
    QByteArray records(length, Qt::Uninitialized);
    if (!reader.bytes(records.data(), length))
        return false;
    const auto* first = reinterpret_cast<const uint8_t*>(records.constData());
    for (quint32 i = 0; i < count; ++i) {
        // Every record is checked before anything is stored, so one bad record fails the whole
        // container.
        if (!isSoundRecord(kind, first + qsizetype(i) * size))
            return false;
    }
    // The records go into the decoded set, not the caller's, until the whole container has checked
    // out.
    decoded.set.setBytes(kind, records);
    return true;
}

bool writeSectionHeader(Writer& writer, quint16 code, int size, qsizetype count)
{
    return writer.number<quint16>(code) && writer.number<quint16>(static_cast<quint16>(size))
           && writer.number<quint32>(static_cast<quint32>(count));
}

// The kinds that lost records, in the order of the record kinds.
QList<RecordKind> kindsWithRemovedIds(const RemovedIds* removed)
{
    QList<RecordKind> kinds;
    for (const RecordKind kind : kAllRecordKinds) {
        if (removed && !removed->at(static_cast<size_t>(kind)).isEmpty())
            kinds.append(kind);
    }
    return kinds;
}

bool writeRemovedIds(Writer& writer, RecordKind kind, const QList<quint16>& ids)
{
    QByteArray raw(ids.size() * qsizetype(sizeof(quint16)), Qt::Uninitialized);
    for (qsizetype i = 0; i < ids.size(); ++i)
        qToLittleEndian(ids.at(i), raw.data() + i * qsizetype(sizeof(quint16)));
    // For example, a kind whose section code is 0x0003 writes its removed ids under 0x8003.
    return writeSectionHeader(writer, static_cast<quint16>(sectionCode(kind) | kRemovedIdsBit),
                              sizeof(quint16), ids.size())
           && writer.bytes(raw.constData(), raw.size());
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
    case ContainerContent::Records:
        return true;
    case ContainerContent::DeviceChanges:
        return !pcFaxKind;
    }
    return false;
}

bool writeContainer(QIODevice& out, const DataSet& set, ContainerContent content,
                    const QList<RecordKind>& kinds, const RemovedIds* removed)
{
    const QList<RecordKind> removedKinds = kindsWithRemovedIds(removed);
    Writer writer(out);
    // The section count covers record sections and removed-id sections alike. A kind whose removed
    // list is empty gets no section.
    bool written = writer.bytes(kMagic, sizeof(kMagic)) && writer.number<quint16>(kFormatVersion)
                   && writer.number<quint16>(static_cast<quint16>(content))
                   && writer.number<quint16>(static_cast<quint16>(kinds.size() + removedKinds.size()))
                   && writer.number<quint16>(0);
    // Once a write fails, written stays false and the && skips every later write.
    for (const RecordKind kind : kinds) {
        const QByteArray& records = set.bytes(kind);
        written = written && writeSectionHeader(writer, sectionCode(kind), recordSize(kind), set.count(kind))
                  && writer.bytes(records.constData(), records.size());
    }
    for (const RecordKind kind : removedKinds)
        written = written && writeRemovedIds(writer, kind, removed->at(static_cast<size_t>(kind)));
    // The CRC goes last, and only when every section was written.
    return written && writer.crc();
}

QByteArray encodeContainer(const DataSet& set, ContainerContent content, const QList<RecordKind>& kinds,
                           const RemovedIds* removed)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeContainer(buffer, set, content, kinds, removed);
    return bytes;
}

int32_t readContainer(QIODevice& in, ContainerContent expected, DataSet& set, RemovedIds* removed)
{
    const qint64 length = in.size() - in.pos();
    // A sequential device has no dependable size. 20 bytes is the smallest container: a header and
    // a CRC with no sections.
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
    // Version and content must match exactly, so unknown sections are tolerated only within format
    // version 1.
    if (version != kFormatVersion || content != static_cast<quint16>(expected))
        return ABIF_E_CORRUPT;

    Decoded decoded;
    for (quint16 i = 0; i < sectionCount; ++i) {
        if (!readSection(reader, expected, decoded))
            return ABIF_E_CORRUPT;
    }
    // Bytes left over after the declared sections make the container corrupt, even when the CRC
    // would match.
    if (reader.left() != 0 || !reader.crcMatches())
        return ABIF_E_CORRUPT;
    // Every kind is replaced, so kinds the container lacks take what a fresh DataSet holds for
    // them.
    for (const RecordKind kind : kAllRecordKinds)
        set.setBytes(kind, decoded.set.bytes(kind));
    if (removed)
        *removed = decoded.removed;
    return ABIF_OK;
}

int32_t decodeContainer(QByteArrayView bytes, ContainerContent expected, DataSet& set, RemovedIds* removed)
{
    // fromRawData wraps the caller's bytes without copying them, so they must stay alive until
    // readContainer returns.
    QByteArray view = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&view);
    buffer.open(QIODevice::ReadOnly);
    return readContainer(buffer, expected, set, removed);
}
