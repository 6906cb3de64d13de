/*
 * Tests of the PC Fax book file through the C API: writing and reading it back byte for byte, the
 * container layout, refusal of damaged or hand-made files without touching the set read into,
 * writes that fail part-way, and AbifGADFile_Update merging a caller's changes with those another
 * program saved since the caller's read. PcFaxFileTest gives each test a temporary folder, and
 * writeBook a fixed book of three entries and one group. PcFaxUpdateTest reads that book twice in
 * SetUp, once as the state of the last read and once as the caller's working copy. le16, le32,
 * section and sealedContainer build containers by hand with a valid CRC so that the checks behind
 * the CRC are reached.
 */
#include "support/LibrarySupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <zlib.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
class PcFaxFileTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A set of three entries and one group, written to the file.
    void writeBook(const QString& file)
    {
        // The third entry has a non-ASCII name, a number and a note with a CR LF line break, so
        // the round trip covers UTF-16 text and line breaks.
        const std::array<AbifMyFaxRecord, 3> entries = {
            makeMyFax(1, QStringLiteral("one")), makeMyFax(2, QStringLiteral("two")),
            makeMyFax(3, QStringLiteral("\u00e9t\u00e9"), QStringLiteral("0123"),
                      QStringLiteral("line 1\r\nline 2"))};
        // Group 1 lists entries 1 and 3; the update tests rely on entry 3 being a member.
        const AbifMyFaxGroupRecord group = makeMyFaxGroup(1, QStringLiteral("group"), {1, 3});
        ScopedSet set;
        ASSERT_EQ(ABIF_OK, ABIFData_Add_MyFax(set, 3, entries.data()));
        ASSERT_EQ(ABIF_OK, ABIFData_Add_MyFaxGroup(set, 1, &group));
        ASSERT_EQ(ABIF_OK, AbifGADFile_Write(text16(file).c_str(), set, 0));
    }

    QTemporaryDir m_dir;
};

// Writing a set that was read back must reproduce the file exactly, so reading loses nothing the
// writer puts in.
TEST_F(PcFaxFileTest, WriteReadWriteGivesTheSameBytes)
{
    const QString first = path(QStringLiteral("first.abd"));
    const QString second = path(QStringLiteral("second.abd"));
    writeBook(first);
    ScopedSet read;
    ASSERT_EQ(ABIF_OK, AbifGADFile_Read(text16(first).c_str(), read, 0));
    EXPECT_EQ(3, ABIFData_GetCount_MyFax(read));
    EXPECT_EQ(1, ABIFData_GetCount_MyFaxGroup(read));
    ASSERT_EQ(ABIF_OK, AbifGADFile_Write(text16(second).c_str(), read, 0));
    EXPECT_EQ(fileBytes(first), fileBytes(second));
}

TEST_F(PcFaxFileTest, FileStartsWithMagicVersionContentAndEndsWithItsCrc)
{
    const QString file = path(QStringLiteral("book.abd"));
    writeBook(file);
    const QByteArray bytes = fileBytes(file);
    // A 16-byte header, an 8-byte header for each of the two sections, the records themselves and
    // a 4-byte CRC at the end.
    ASSERT_EQ(16 + 2 * 8 + 3 * ABIF_MYFAX_SIZE + ABIF_MYFAXGROUP_SIZE + 4, bytes.size());
    // The header has the layout sealedContainer builds below: magic, then format version, content
    // kind, section count and a zero word, each 16-bit little-endian.
    EXPECT_EQ(QByteArray("ABXCHGDS\x01\x00\x01\x00\x02\x00\x00\x00", 16), bytes.left(16));
    // First section: PC Fax entries (0x0008), records of 949 bytes, three of them.
    EXPECT_EQ(QByteArray("\x08\x00\xB5\x03\x03\x00\x00\x00", 8), bytes.mid(16, 8));
    // The first record begins with its 16-bit id, 1, and then the start of its name "one" in
    // UTF-16LE.
    EXPECT_EQ(QByteArray("\x01\x00o\x00n\x00", 6), bytes.mid(24, 6));
}

// A folder that does not exist gives ABIF_E_WRITE, a missing file or a folder given as the file
// gives ABIF_E_READ, and a null path gives ABIF_E_INVALID_ARGUMENT.
TEST_F(PcFaxFileTest, FilesThatCannotBeWrittenOrReadGiveTheirResult)
{
    ScopedSet set;
    EXPECT_EQ(ABIF_E_WRITE, AbifGADFile_Write(text16(path(QStringLiteral("no/such.abd"))).c_str(), set, 0));
    EXPECT_EQ(ABIF_E_READ, AbifGADFile_Read(text16(path(QStringLiteral("missing.abd"))).c_str(), set, 0));
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, AbifGADFile_Read(nullptr, set, 0));
    EXPECT_EQ(ABIF_E_READ, AbifGADFile_Read(text16(m_dir.path()).c_str(), set, 0));
    // A device without end is read up to the largest file size only.
    EXPECT_EQ(ABIF_E_CORRUPT, AbifGADFile_Read(u"/dev/zero", set, 0));
}

// apply turns the bytes of a sound file into a damaged copy.
struct Damage
{
    const char* what;
    QByteArray (*apply)(const QByteArray& file);
};

// Every damage here must be reported as ABIF_E_CORRUPT. Byte 100 lies inside the first entry,
// after the header and section header, so that damage leaves every length intact.
const Damage kDamages[] = {
    {"empty file", [](const QByteArray&) { return QByteArray(); }},
    {"header only", [](const QByteArray& file) { return file.left(16); }},
    {"cut inside a record", [](const QByteArray& file) { return file.left(file.size() / 2); }},
    {"cut before the CRC", [](const QByteArray& file) { return file.left(file.size() - 4); }},
    {"one flipped byte",
     [](const QByteArray& file) {
         QByteArray damaged = file;
         damaged[100] = static_cast<char>(damaged.at(100) ^ 0x01);
         return damaged;
     }},
    {"trailing bytes", [](const QByteArray& file) { return file + QByteArray("xx"); }},
    {"another magic", [](const QByteArray& file) { return QByteArray("ABXCHGDT") + file.mid(8); }},
    {"text file", [](const QByteArray&) { return QByteArray("Name,Fax Number\r\n"); }},
};

// The set already holds an entry "kept"; a failed read must leave it exactly as it was, neither
// cleared nor partly filled.
TEST_F(PcFaxFileTest, DamagedFilesAreReportedAndLeaveTheSetAsItWas)
{
    const QString good = path(QStringLiteral("good.abd"));
    writeBook(good);
    const QByteArray original = fileBytes(good);
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        const QString file = path(QStringLiteral("damaged.abd"));
        ASSERT_TRUE(writeFileBytes(file, damage.apply(original)));
        ScopedSet set;
        const AbifMyFaxRecord kept = makeMyFax(9, QStringLiteral("kept"));
        ASSERT_EQ(ABIF_OK, ABIFData_Add_MyFax(set, 1, &kept));
        EXPECT_EQ(ABIF_E_CORRUPT, AbifGADFile_Read(text16(file).c_str(), set, 0));
        ASSERT_EQ(1, ABIFData_GetCount_MyFax(set));
        AbifMyFaxRecord out{};
        ASSERT_EQ(ABIF_OK, ABIFData_GetAt_MyFax(set, 0, &out));
        EXPECT_EQ(QStringLiteral("kept"), myFaxName(out));
    }
}

QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A container as a hostile or newer writer could make it, with a correct CRC.
QByteArray sealedContainer(quint16 version, quint16 content, const QList<QByteArray>& sections,
                           int declaredSections = -1)
{
    // A negative declaredSections means the header states the real number of sections; any other
    // value lets it claim a count that does not match what follows.
    const auto count = static_cast<quint16>(declaredSections < 0 ? sections.size() : declaredSections);
    QByteArray body = QByteArray("ABXCHGDS") + le16(version) + le16(content) + le16(count) + le16(0);
    for (const QByteArray& section : sections)
        body += section;
    // zlib's crc32 over everything before the checksum, so the file passes the CRC and the reader
    // must refuse it on its fields alone.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(body.constData()),
                            static_cast<uInt>(body.size()));
    return body + le32(static_cast<quint32>(crc));
}

QByteArray section(quint16 code, quint16 size, quint32 count, const QByteArray& records)
{
    // A section is its kind code, its record size and its record count, each little-endian,
    // followed by the records themselves.
    return le16(code) + le16(size) + le32(count) + records;
}

QByteArray entryBytes(quint16 id)
{
    const AbifMyFaxRecord record = makeMyFax(id, QStringLiteral("n"));
    // The raw bytes of an entry named "n" with the given id, ready to be placed in a section.
    return QByteArray(reinterpret_cast<const char*>(record.bytes), sizeof(record.bytes));
}

struct CraftedCase
{
    const char* what;
    QByteArray file;
    int32_t result;
    int entries;
};

TEST_F(PcFaxFileTest, CraftedContainersWithCorrectCrcAreCheckedFieldByField)
{
    QByteArray unterminated = entryBytes(2);
    // Overwrites 66 bytes from the name's offset with 'x', so no zero ends the text within them.
    unterminated.replace(ABIF_MYFAX_NAME, 66, QByteArray(66, 'x'));
    // The section of kind 0x4000 declares 2 records of 3 bytes and carries exactly those 6 bytes,
    // so it can be stepped over. Each refused case must also leave the set without entries.
    const CraftedCase cases[] = {
        {"sound", sealedContainer(1, 1, {section(0x0008, ABIF_MYFAX_SIZE, 1, entryBytes(1))}), ABIF_OK, 1},
        {"section of a later version is skipped",
         sealedContainer(
             1, 1, {section(0x4000, 3, 2, "abcdef"), section(0x0008, ABIF_MYFAX_SIZE, 1, entryBytes(1))}),
         ABIF_OK, 1},
        {"newer format version", sealedContainer(2, 1, {}), ABIF_E_CORRUPT, 0},
        {"printer kind in a PC Fax file", sealedContainer(1, 1, {section(0x0001, ABIF_FAX_SIZE, 0, {})}),
         ABIF_E_CORRUPT, 0},
        {"wrong record size",
         sealedContainer(1, 1,
                         {section(0x0008, ABIF_MYFAX_SIZE - 1, 1, entryBytes(1).left(ABIF_MYFAX_SIZE - 1))}),
         ABIF_E_CORRUPT, 0},
        {"count beyond the file",
         sealedContainer(1, 1, {section(0x0008, ABIF_MYFAX_SIZE, 0xFFFFFFFFu, entryBytes(1))}),
         ABIF_E_CORRUPT, 0},
        {"section count beyond the file", sealedContainer(1, 1, {}, 40), ABIF_E_CORRUPT, 0},
        {"text without terminator",
         sealedContainer(1, 1, {section(0x0008, ABIF_MYFAX_SIZE, 1, unterminated)}), ABIF_E_CORRUPT, 0},
        {"one kind twice",
         sealedContainer(1, 1,
                         {section(0x0008, ABIF_MYFAX_SIZE, 1, entryBytes(1)),
                          section(0x0008, ABIF_MYFAX_SIZE, 1, entryBytes(2))}),
         ABIF_E_CORRUPT, 0},
    };
    for (const CraftedCase& crafted : cases) {
        SCOPED_TRACE(crafted.what);
        const QString file = path(QStringLiteral("crafted.abd"));
        ASSERT_TRUE(writeFileBytes(file, crafted.file));
        ScopedSet set;
        EXPECT_EQ(crafted.result, AbifGADFile_Read(text16(file).c_str(), set, 0));
        // Zero entries in every refused case shows that nothing read before the fault reaches the
        // set.
        EXPECT_EQ(crafted.entries, ABIFData_GetCount_MyFax(set));
    }
}

TEST_F(PcFaxFileTest, BackupFileIsNotTakenForAPcFaxFile)
{
    const QString backup = path(QStringLiteral("printer.abk"));
    ScopedSet set;
    // A printer backup written by the library is a different container and must not be read as a
    // PC Fax book.
    ASSERT_EQ(ABIF_OK, Abif_PabBackup(text16(backup).c_str(), set, 23));
    EXPECT_EQ(ABIF_E_CORRUPT, AbifGADFile_Read(text16(backup).c_str(), set, 0));
}

// The file grows past what the process may write: the write fails half-way, and the old file is
// still there, whole.
TEST_F(PcFaxFileTest, FailedWriteLeavesTheOldFileWhole)
{
    const QString file = path(QStringLiteral("book.abd"));
    writeBook(file);
    const QByteArray before = fileBytes(file);

    // 500 entries of 949 bytes each come to about 474 KB, far beyond the 64 KiB limit set below,
    // so the write must fail part-way.
    std::vector<AbifMyFaxRecord> many;
    for (quint16 id = 1; id <= 500; ++id)
        many.push_back(makeMyFax(id, QStringLiteral("entry %1").arg(id)));
    ScopedSet big;
    ASSERT_EQ(ABIF_OK, ABIFData_Add_MyFax(big, 500, many.data()));

    rlimit saved{};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
    // With SIGXFSZ ignored, writing past the limit makes the write call fail instead of ending the
    // test process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so the process can raise it back to the saved value
    // afterwards.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    const int32_t result = AbifGADFile_Write(text16(file).c_str(), big, 0);
    // The limit and the signal handler are restored before any expectation, so a failure here
    // cannot leave them in place for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(ABIF_E_WRITE, result);
    EXPECT_EQ(before, fileBytes(file));
    ScopedSet read;
    // The old file is not only byte for byte the same but still reads as a valid book.
    EXPECT_EQ(ABIF_OK, AbifGADFile_Read(text16(file).c_str(), read, 0));
}

// m_lastRead is the book as the caller last read it, m_mine the caller's working copy, and
// m_result receives the merged set from each update.
class PcFaxUpdateTest : public PcFaxFileTest
{
protected:
    void SetUp() override
    {
        m_file = path(QStringLiteral("book.abd"));
        writeBook(m_file);
        ASSERT_EQ(ABIF_OK, AbifGADFile_Read(text16(m_file).c_str(), m_lastRead, 0));
        ASSERT_EQ(ABIF_OK, AbifGADFile_Read(text16(m_file).c_str(), m_mine, 0));
    }

    // Another program's save: reads the file, lets change alter the set, writes it back.
    template <class Change> void otherProgramSaves(Change change)
    {
        ScopedSet theirs;
        ASSERT_EQ(ABIF_OK, AbifGADFile_Read(text16(m_file).c_str(), theirs, 0));
        ScopedSet changed;
        change(theirs, changed);
        ASSERT_EQ(ABIF_OK, AbifGADFile_Write(text16(m_file).c_str(), changed, 0));
    }

    // Copies the entries of from into to, with replace applied to each (null drops it).
    template <class Replace> static void copyEntries(AbifDataHandle from, AbifDataHandle to, Replace replace)
    {
        for (int i = 0; i < ABIFData_GetCount_MyFax(from); ++i) {
            AbifMyFaxRecord record{};
            ABIFData_GetAt_MyFax(from, i, &record);
            if (replace(record))
                ABIFData_Add_MyFax(to, 1, &record);
        }
        for (int i = 0; i < ABIFData_GetCount_MyFaxGroup(from); ++i) {
            AbifMyFaxGroupRecord group{};
            ABIFData_GetAt_MyFaxGroup(from, i, &group);
            ABIFData_Add_MyFaxGroup(to, 1, &group);
        }
    }

    // Each entry as "id:name", in the order the set holds them, so the tests also check the order
    // of the merged book.
    QStringList namesIn(AbifDataHandle set) const
    {
        QStringList names;
        for (int i = 0; i < ABIFData_GetCount_MyFax(set); ++i) {
            AbifMyFaxRecord record{};
            ABIFData_GetAt_MyFax(set, i, &record);
            names << QStringLiteral("%1:%2").arg(abif::readU16(record.bytes, 0)).arg(myFaxName(record));
        }
        return names;
    }

    QString m_file;
    ScopedSet m_lastRead;
    ScopedSet m_mine;
    ScopedSet m_result;
};

// Both renames, theirs of entry 2 and ours of entry 1, survive, as does our new entry 4; the
// merged set and the file on disk must agree.
TEST_F(PcFaxUpdateTest, KeepsTheChangeAnotherProgramMadeSinceTheRead)
{
    // They rename entry 2; we rename entry 1 and add entry 4.
    otherProgramSaves([](AbifDataHandle theirs, AbifDataHandle changed) {
        copyEntries(theirs, changed, [](AbifMyFaxRecord& record) {
            if (abif::readU16(record.bytes, 0) == 2)
                abif::writeText(record.bytes, ABIF_MYFAX_NAME, ABIF_MYFAX_NAME_CHARS,
                                QStringLiteral("two by them"));
            return true;
        });
    });
    ScopedSet mine;
    copyEntries(m_mine, mine, [](AbifMyFaxRecord& record) {
        if (abif::readU16(record.bytes, 0) == 1)
            abif::writeText(record.bytes, ABIF_MYFAX_NAME, ABIF_MYFAX_NAME_CHARS,
                            QStringLiteral("one by us"));
        return true;
    });
    const AbifMyFaxRecord added = makeMyFax(4, QStringLiteral("four"));
    ABIFData_Add_MyFax(mine, 1, &added);

    ASSERT_EQ(ABIF_OK, AbifGADFile_Update(text16(m_file).c_str(), m_lastRead, mine, m_result, 32));
    const QStringList expected = {QStringLiteral("1:one by us"), QStringLiteral("2:two by them"),
                                  QStringLiteral("3:\u00e9t\u00e9"), QStringLiteral("4:four")};
    EXPECT_EQ(expected, namesIn(m_result));
    ScopedSet onDisk;
    ASSERT_EQ(ABIF_OK, AbifGADFile_Read(text16(m_file).c_str(), onDisk, 0));
    EXPECT_EQ(expected, namesIn(onDisk));
}

// Entry 2 is deleted by us and entry 3 by them, and both sides add an entry with id 4. Ours keeps
// id 4, theirs takes 2, the smallest id free after the deletions.
TEST_F(PcFaxUpdateTest, DeletionsOnBothSidesAndAnIdAddedByBothAreResolved)
{
    // They delete entry 3 (a member of group 1) and add their own entry 4; we delete entry 2 and
    // add a different entry 4.
    otherProgramSaves([](AbifDataHandle theirs, AbifDataHandle changed) {
        copyEntries(theirs, changed,
                    [](AbifMyFaxRecord& record) { return abif::readU16(record.bytes, 0) != 3; });
        const AbifMyFaxRecord theirFour = makeMyFax(4, QStringLiteral("their four"));
        ABIFData_Add_MyFax(changed, 1, &theirFour);
    });
    ScopedSet mine;
    copyEntries(m_mine, mine, [](AbifMyFaxRecord& record) { return abif::readU16(record.bytes, 0) != 2; });
    const AbifMyFaxRecord ourFour = makeMyFax(4, QStringLiteral("our four"));
    ABIFData_Add_MyFax(mine, 1, &ourFour);

    ASSERT_EQ(ABIF_OK, AbifGADFile_Update(text16(m_file).c_str(), m_lastRead, mine, m_result, 32));
    // Their entry 4 moved to the smallest free id, 2.
    EXPECT_EQ(
        (QStringList{QStringLiteral("1:one"), QStringLiteral("2:their four"), QStringLiteral("4:our four")}),
        namesIn(m_result));
    // Group 1 lost its member 3, which no longer exists.
    AbifMyFaxGroupRecord group{};
    // The group keeps its count of one member, and that member is entry 1, so no group refers to
    // the deleted entry 3.
    ASSERT_EQ(ABIF_OK, ABIFData_GetAt_MyFaxGroup(m_result, 0, &group));
    EXPECT_EQ(1, abif::readU16(group.bytes, ABIF_MYFAXGROUP_COUNT));
    EXPECT_EQ(1, abif::readU16(group.bytes, ABIF_MYFAXGROUP_MEMBERS));
}

// With the file gone, the update writes the caller's three entries anew. A damaged file is refused
// with ABIF_E_CORRUPT and left byte for byte as it was, and a null set for the caller's changes
// gives ABIF_E_INVALID_HANDLE.
TEST_F(PcFaxUpdateTest, FileRemovedMeanwhileIsWrittenAnewAndDamagedFileIsLeftAlone)
{
    ASSERT_TRUE(QFile::remove(m_file));
    ASSERT_EQ(ABIF_OK, AbifGADFile_Update(text16(m_file).c_str(), m_lastRead, m_mine, m_result, 32));
    EXPECT_EQ(3, ABIFData_GetCount_MyFax(m_result));

    const QByteArray damaged("ABXCHGDS garbage");
    ASSERT_TRUE(writeFileBytes(m_file, damaged));
    EXPECT_EQ(ABIF_E_CORRUPT, AbifGADFile_Update(text16(m_file).c_str(), m_lastRead, m_mine, m_result, 32));
    EXPECT_EQ(damaged, fileBytes(m_file));
    EXPECT_EQ(ABIF_E_INVALID_HANDLE, AbifGADFile_Update(text16(m_file).c_str(), m_lastRead, 0, m_result, 32));
}
} // namespace

// A book may have the longest name a file may have (255 bytes); its lock and its temporary file
// beside it must still fit, and the lock must still be the one every writer takes.
TEST_F(PcFaxFileTest, LongestFileNamesWriteAndReadWithTheirLock)
{
    struct Case
    {
        const char* what;
        QString name;
        bool usualLockName; // "<name>.lock"
    };
    // 125 characters of two bytes each in UTF-8 and the five bytes of "x.abd": 255 bytes.
    const QString accented = QString(125, QChar(0x00e9)) + QStringLiteral("x.abd"); // 255 bytes
    // At 250 bytes, adding ".lock" gives 255 and still fits; from 251 bytes it would not, and the
    // lock is named by 16 hex digits instead.
    const Case cases[] = {
        {"250 bytes: the usual lock name still fits", QString(246, QLatin1Char('a')) + QStringLiteral(".abd"),
         true},
        {"251 bytes", QString(247, QLatin1Char('b')) + QStringLiteral(".abd"), false},
        {"255 bytes", QString(251, QLatin1Char('c')) + QStringLiteral(".abd"), false},
        {"255 bytes of two-byte characters", accented, false},
    };
    // A path holds at most ABIF_TEXT_BUFFER_CHARS - 1 characters: the book is named relative to
    // its folder.
    const QString previousFolder = QDir::currentPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        // The book is named relative to this folder, so the path handed to the library stays
        // within its text buffer.
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        const QString file = c.name;
        writeBook(file);
        ScopedSet read;
        ASSERT_EQ(ABIF_OK, AbifGADFile_Read(text16(file).c_str(), read, 0));
        EXPECT_EQ(3, ABIFData_GetCount_MyFax(read));

        // Exactly two files: the book and its lock, with no temporary file left behind.
        const QStringList beside = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        ASSERT_EQ(2, beside.size()) << qPrintable(beside.join(QLatin1Char(' ')));
        // The lock is whichever of the two names is not the book.
        const QString lockName = beside.at(beside.at(0) == c.name ? 1 : 0);
        if (c.usualLockName)
            EXPECT_EQ(c.name + QStringLiteral(".lock"), lockName);
        else
            EXPECT_TRUE(
                QRegularExpression(QStringLiteral("^[0-9a-f]{16}\\.lock$")).match(lockName).hasMatch())
                << qPrintable(lockName);

        // Another writer holding that lock keeps this save out, the book untouched.
        const QByteArray before = fileBytes(file);
        // Opens the library's own lock file and takes an exclusive lock without waiting, as
        // another writer would; the lock is free here because each of the library's saves has
        // finished.
        const int holder =
            ::open(QFile::encodeName(folder.filePath(lockName)).constData(), O_RDWR | O_CLOEXEC);
        ASSERT_LE(0, holder);
        ASSERT_EQ(0, ::flock(holder, LOCK_EX | LOCK_NB));
        ScopedSet empty;
        // While the lock is held, even a write of an empty set fails and the book keeps its bytes;
        // once it is released, the same write succeeds.
        EXPECT_EQ(ABIF_E_WRITE, AbifGADFile_Write(text16(file).c_str(), empty, 0));
        ::close(holder);
        EXPECT_EQ(before, fileBytes(file));
        EXPECT_EQ(ABIF_OK, AbifGADFile_Write(text16(file).c_str(), empty, 0));
        ASSERT_TRUE(QDir::setCurrent(previousFolder));
    }
}
