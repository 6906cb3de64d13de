// The changes container's removed-ids sections, through the byte and the streaming forms of the
// codec. The file forms of the other contents are covered through the C API.
#include "abxchg/Container.h"
#include "abxchg/abxchgif.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <zlib.h>

namespace
{
// One section as container() writes it: its code, the byte width of one element, the element
// count, then the elements. The damaged cases show that a removed-ids section must use width 2 and
// carry count × 2 bytes.
struct Section
{
    quint16 code;
    quint16 size;
    quint32 count;
    QByteArray bytes;
};

template <class T> void appendNumber(QByteArray& out, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    out.append(raw, sizeof(T));
}

QByteArray ids(std::initializer_list<quint16> values)
{
    QByteArray out;
    for (const quint16 value : values)
        appendNumber(out, value);
    return out;
}

// A container built by hand, with a matching CRC, so that only the sections are at fault.
QByteArray container(ContainerContent content, const QList<Section>& sections)
{
    // The header is 8 magic bytes, version 1, the content code at offset 10, the section count and
    // a zero 16-bit field: 16 bytes in all, with the sections after it.
    QByteArray out("ABXCHGDS");
    appendNumber<quint16>(out, 1);
    appendNumber<quint16>(out, static_cast<quint16>(content));
    appendNumber<quint16>(out, static_cast<quint16>(sections.size()));
    appendNumber<quint16>(out, 0);
    for (const Section& section : sections) {
        appendNumber(out, section.code);
        appendNumber(out, section.size);
        appendNumber(out, section.count);
        out.append(section.bytes);
    }
    // The CRC-32 covers every byte from the magic to the end of the last section and is appended
    // as 4 little-endian bytes.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(out.constData()),
                            static_cast<uInt>(out.size()));
    appendNumber(out, static_cast<quint32>(crc));
    return out;
}

class ContainerTest : public ::testing::Test
{
protected:
    ContainerTest()
    {
        m_set.setBytes(RecordKind::Fax, QByteArray(2 * ABIF_FAX_SIZE, '\0'));
        // Removed ids are kept per record kind, indexed by the kind's number.
        m_removed[static_cast<size_t>(RecordKind::Fax)] = {4, 9};
        // EMailGroup has removed ids but is not among the kinds encoded() writes; the first test
        // shows its ids still travel.
        m_removed[static_cast<size_t>(RecordKind::EMailGroup)] = {0xFFFF};
    }

    QByteArray encoded() const
    {
        // Only Fax records are written, but the whole of m_removed is passed along.
        return encodeContainer(m_set, ContainerContent::DeviceChanges, {RecordKind::Fax}, &m_removed);
    }

    DataSet m_set;
    RemovedIds m_removed;
};

TEST_F(ContainerTest, RemovedIdsComeBackFromBytesAndFromAFile)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("changes.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(writeContainer(file, m_set, ContainerContent::DeviceChanges, {RecordKind::Fax}, &m_removed));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The streaming writer must produce exactly the bytes that encodeContainer gives.
    EXPECT_EQ(encoded(), file.readAll());
    // Rewinding lets readContainer read the same open file from its start.
    ASSERT_TRUE(file.seek(0));

    DataSet fromFile;
    RemovedIds removedFromFile;
    ASSERT_EQ(ABIF_OK, readContainer(file, ContainerContent::DeviceChanges, fromFile, &removedFromFile));
    DataSet fromBytes;
    RemovedIds removedFromBytes;
    ASSERT_EQ(ABIF_OK,
              decodeContainer(encoded(), ContainerContent::DeviceChanges, fromBytes, &removedFromBytes));
    EXPECT_EQ(m_removed, removedFromFile);
    EXPECT_EQ(m_removed, removedFromBytes);
    EXPECT_EQ(m_set.bytes(RecordKind::Fax), fromFile.bytes(RecordKind::Fax));
    EXPECT_EQ(m_set.bytes(RecordKind::Fax), fromBytes.bytes(RecordKind::Fax));
}

TEST_F(ContainerTest, RemovedIdsSectionsInOtherContentsAreSkipped)
{
    const QByteArray bytes =
        encodeContainer(m_set, ContainerContent::DevicePayload, {RecordKind::Fax}, &m_removed);
    DataSet set;
    RemovedIds removed;
    ASSERT_EQ(ABIF_OK, decodeContainer(bytes, ContainerContent::DevicePayload, set, &removed));
    // In a DevicePayload container the removed-ids sections are passed over: removed stays empty,
    // while both fax records still decode.
    EXPECT_EQ(RemovedIds{}, removed);
    EXPECT_EQ(2, set.count(RecordKind::Fax));
}

TEST_F(ContainerTest, DamagedRemovedIdsSectionsLeaveSetAndIdsUntouched)
{
    // In the cases, 0xFFFFFFFF ids of 2 bytes each would need about 8.6 GB, while the section
    // carries only 2 bytes, and two sections with code 0x8001 give the same kind twice.
    const struct
    {
        const char* what;
        QList<Section> sections;
    } cases[] = {
        {"ids of two bytes each", {{0x8001, 4, 1, QByteArray(4, '\0')}}},
        {"a kind twice", {{0x8001, 2, 1, ids({1})}, {0x8001, 2, 1, ids({2})}}},
        {"more ids than bytes", {{0x8001, 2, 3, ids({1, 2})}}},
        {"a count past the whole container", {{0x8002, 2, 0xFFFFFFFF, ids({1})}}},
        {"more ids than a kind can hold", {{0x8001, 2, 65536, QByteArray(2 * 65536, '\0')}}},
        {"no ids for the subject", {{0x8010, 2, 1, ids({1})}}},
        {"no ids for PC Fax entries", {{0x8008, 2, 1, ids({1})}}},
    };
    // Each case goes through the byte form and then the streaming form with the same set and ids,
    // so the second call also starts from whatever the first one left.
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        // container() gives each case a matching CRC, so only its section is at fault.
        const QByteArray bytes = container(ContainerContent::DeviceChanges, damaged.sections);
        // These copies of the fixture's set and ids must come back unchanged after both refusals.
        DataSet set = m_set;
        RemovedIds removed = m_removed;
        EXPECT_EQ(ABIF_E_CORRUPT, decodeContainer(bytes, ContainerContent::DeviceChanges, set, &removed));
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(ABIF_E_CORRUPT, readContainer(buffer, ContainerContent::DeviceChanges, set, &removed));
        EXPECT_EQ(m_removed, removed);
        EXPECT_EQ(m_set.bytes(RecordKind::Fax), set.bytes(RecordKind::Fax));
    }
}

TEST_F(ContainerTest, ABadCrcAfterSoundRemovedIdsLeavesThemUntouched)
{
    QByteArray bytes = encoded();
    // The last byte belongs to the trailing CRC; flipping its low bit breaks only the checksum.
    bytes[bytes.size() - 1] = static_cast<char>(bytes.at(bytes.size() - 1) ^ 1);
    DataSet set;
    RemovedIds removed;
    EXPECT_EQ(ABIF_E_CORRUPT, decodeContainer(bytes, ContainerContent::DeviceChanges, set, &removed));
    // The sections before the CRC were sound, yet nothing from them reaches removed or set.
    EXPECT_EQ(RemovedIds{}, removed);
    EXPECT_EQ(0, set.count(RecordKind::Fax));
}
} // namespace
