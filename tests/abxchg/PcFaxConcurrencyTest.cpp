// PC Fax saves against a second writer: real processes (pcfax_saver) saving the same file.
#include "support/LibrarySupport.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Each wait gets two minutes because every saver process runs a couple of hundred saves against
// the same file.
constexpr int kProcessTimeoutMs = 120000;

// Each test starts from a book file holding one entry, id 1 named "first", in a fresh temporary
// folder, with m_book holding that same set.
class PcFaxConcurrencyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const AbifMyFaxRecord first = makeMyFax(1, QStringLiteral("first"));
        ASSERT_EQ(ABIF_OK, ABIFData_Add_MyFax(m_book, 1, &first));
        ASSERT_EQ(ABIF_OK, AbifGADFile_Write(m_file16.c_str(), m_book, 0));
    }

    // The saver's error output is forwarded into the test log so its messages explain a failing
    // exit code.
    static void startSaver(QProcess& saver, const QStringList& arguments)
    {
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saver.start(QStringLiteral(ABE_PCFAX_SAVER_PATH), arguments);
        ASSERT_TRUE(saver.waitForStarted());
    }

    // Reads the file afresh each time; names are gathered in a set, so duplicates collapse and
    // only distinct names are counted.
    QSet<QString> namesInFile() const
    {
        ScopedSet read;
        EXPECT_EQ(ABIF_OK, AbifGADFile_Read(m_file16.c_str(), read, 0));
        QSet<QString> names;
        for (int i = 0; i < ABIFData_GetCount_MyFax(read); ++i) {
            AbifMyFaxRecord record{};
            ABIFData_GetAt_MyFax(read, i, &record);
            names.insert(myFaxName(record));
        }
        return names;
    }

    QTemporaryDir m_dir;
    // Initialised from m_dir, which is declared first and therefore already exists when this path
    // is formed.
    QString m_file = m_dir.filePath(QStringLiteral("book.abd"));
    std::u16string m_file16 = text16(m_file);
    ScopedSet m_book;
};

// Two saver processes each apply their own numbered changes, tagged A and B, to one file at the
// same time; every change of both must reach the file.
TEST_F(PcFaxConcurrencyTest, TwoProgramsUpdatingOneFileLoseNoChange)
{
    constexpr int kSaves = 200;
    QProcess first;
    QProcess second;
    startSaver(first, {QStringLiteral("update"), m_file, QStringLiteral("A"), QString::number(kSaves)});
    startSaver(second, {QStringLiteral("update"), m_file, QStringLiteral("B"), QString::number(kSaves)});
    for (QProcess* saver : {&first, &second}) {
        ASSERT_TRUE(saver->waitForFinished(kProcessTimeoutMs));
        EXPECT_EQ(QProcess::NormalExit, saver->exitStatus());
        EXPECT_EQ(0, saver->exitCode());
    }
    const QSet<QString> names = namesInFile();
    QStringList lost;
    for (int n = 0; n < kSaves; ++n) {
        for (const QString& name : {QStringLiteral("A %1").arg(n), QStringLiteral("B %1").arg(n)}) {
            if (!names.contains(name))
                lost << name;
        }
    }
    EXPECT_TRUE(lost.isEmpty()) << lost.size()
                                << " changes lost: " << lost.join(QLatin1String(", ")).toStdString();
    // 400 changes plus the entry "first" written in SetUp: any extra or duplicated name would also
    // fail this count.
    EXPECT_EQ(2 * kSaves + 1, names.size());
}

TEST_F(PcFaxConcurrencyTest, LockHeldTooLongByAnotherProgramFailsTheSaveAndKeepsTheFile)
{
    const QByteArray before = fileBytes(m_file);
    QProcess holder;
    startSaver(holder, {QStringLiteral("hold"), m_file});
    // The holder prints "locked" once it holds the book's lock, so the saves below are only tried
    // while the lock is certainly held.
    ASSERT_TRUE(holder.waitForReadyRead(kProcessTimeoutMs));
    ASSERT_EQ(QByteArray("locked\n"), holder.readAllStandardOutput());

    ScopedSet changed;
    const AbifMyFaxRecord second = makeMyFax(2, QStringLiteral("second"));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_MyFax(changed, 1, &second));
    ScopedSet result;
    // Both a plain write and an update fail with ABIF_E_WRITE, the file keeps its bytes and no
    // merged set is handed back.
    EXPECT_EQ(ABIF_E_WRITE, AbifGADFile_Write(m_file16.c_str(), changed, 0));
    EXPECT_EQ(ABIF_E_WRITE, AbifGADFile_Update(m_file16.c_str(), m_book, changed, result, 32));
    EXPECT_EQ(before, fileBytes(m_file));
    EXPECT_EQ(0, ABIFData_GetCount_MyFax(result));

    // Once the other program lets go, the same save goes through.
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(kProcessTimeoutMs));
    // With m_book as the last read and a set holding only "second", "first" counts as deleted by
    // this caller and "second" as added, so the file ends with "second" alone.
    EXPECT_EQ(ABIF_OK, AbifGADFile_Update(m_file16.c_str(), m_book, changed, result, 32));
    EXPECT_EQ(QSet<QString>{QStringLiteral("second")}, namesInFile());
}

// A save killed before its final rename leaves its temporary file; the next save replaces it and
// leaves nothing beside the book but its lock.
TEST_F(PcFaxConcurrencyTest, TemporaryLeftByAKilledSaveIsCleanedByTheNextSave)
{
    // Stands in for the temporary file of a save killed before its rename: 100 bytes cut from the
    // book.
    const QString leftOver = m_file + QStringLiteral(".saving");
    ASSERT_TRUE(writeFileBytes(leftOver, fileBytes(m_file).left(100)));
    ScopedSet result;
    // The last read and the caller's set are the same, so the update changes nothing but still
    // runs a full save.
    ASSERT_EQ(ABIF_OK, AbifGADFile_Update(m_file16.c_str(), m_book, m_book, result, 32));
    // Hidden and system files are listed too, so a leftover of any kind beside the book and its
    // lock would show.
    EXPECT_EQ((QStringList{QStringLiteral("book.abd"), QStringLiteral("book.abd.lock")}),
              QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name));
    EXPECT_EQ(QSet<QString>{QStringLiteral("first")}, namesInFile());
}
} // namespace
