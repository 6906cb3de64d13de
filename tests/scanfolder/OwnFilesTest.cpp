// The files the program keeps for itself (the audit log, the scanner account, a backup) are never
// written through a link or a file planted at their place, nor in a folder of another user: where
// root runs with another user's HOME or XDG variables, that user could otherwise lead root's
// writes to any file of the system.
#include "abxchg/abxchgif.h"
#include "exchange/AuditLog.h"
#include "scanfolder/ScanAccountFile.h"
#include "support/LibrarySupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Each test first writes these bytes into the victim file beside the program's file. A refused
// write must leave them unchanged.
const QByteArray kVictimContent("a file of the system\n");
// Any account but the test's: its files and folders are another user's.
constexpr uid_t kOtherUser = 65534;

// One file the program writes for itself. The label names the test instances and failure messages,
// and the path is relative to each test's temporary folder.
struct OwnFileWriter
{
    const char* what;
    const char* path; // below the test's folder
    // Writes the file at the given full path. The tests expect true for a plain write, and false
    // when the place is a link, a second hard name, or a file or folder of another user.
    std::function<bool(const QString&)> write;
};

// Appends one audit entry. WritesItsOwnFile calls this twice, so the second call appends to a log
// that already exists.
bool appendAuditEntry(const QString& path)
{
    AuditEntry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.command = QStringLiteral("save");
    entry.result = QStringLiteral("ok");
    return AuditLog(path).append(entry);
}

bool writeScanAccount(const QString& path)
{
    // Writes a fixed enabled account, encoded under the same eight-byte key on every call, so
    // repeated writes replace the file with the same content.
    return ScanAccountFile(path, QByteArray("Qn518Sk\0", 8))
        .write({true, QStringLiteral("PM_a1B2c3D4"), QStringLiteral("x9Y8z7W6v5U4t3")});
}

bool writeBackup(const QString& path)
{
    // A backup of a default-made ScopedSet counts as written only when Abif_PabBackup returns
    // ABIF_OK.
    ScopedSet book;
    return Abif_PabBackup(text16(path).c_str(), book, ABIF_BACKUP_SERVER) == ABIF_OK;
}

// Each entry becomes one instance of every OwnFilesTest case. OwnFoldersTest takes the first two
// by index, so the audit log and the scanner account must stay at indexes 0 and 1.
const OwnFileWriter kWriters[] = {
    {"audit log", "state/address-book-editor/audit.jsonl", appendAuditEntry},
    {"scanner account", "data/Address Book Editor/Data.dat", writeScanAccount},
    {"backup", "backups/printer.abk", writeBackup},
};

// A file that cannot be opened, missing or a folder, reads as empty. So an absent own file fails
// the non-empty check in WritesItsOwnFile.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class OwnFilesTest : public ::testing::TestWithParam<OwnFileWriter>
{
protected:
    // Makes the parent folders of the program's file but not the file itself, so every case starts
    // with nothing at m_path. It also makes the victim file in the same temporary folder.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_path = m_root.filePath(QLatin1String(GetParam().path));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        m_victim = m_root.filePath(QStringLiteral("victim"));
        QFile victim(m_victim);
        ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
        ASSERT_EQ(victim.write(kVictimContent), kVictimContent.size());
    }

    bool write() const { return GetParam().write(m_path); }

    QTemporaryDir m_root;
    QString m_path;
    QString m_victim;
};

TEST_P(OwnFilesTest, WritesItsOwnFile)
{
    EXPECT_TRUE(write());
    EXPECT_TRUE(write()) << "a file of the program's own is replaced or appended to";
    EXPECT_FALSE(contents(m_path).isEmpty());
}

// Three plantings in turn: a symlink to an existing file, a symlink to a missing file, and a hard
// link. Each one is removed before the next is made at the same place.
TEST_P(OwnFilesTest, PlantedLinksAreNeverFollowed)
{
    ASSERT_TRUE(QFile::link(m_victim, m_path));
    EXPECT_FALSE(write()) << "through a link to a file";
    EXPECT_EQ(contents(m_victim), kVictimContent);
    // The refused write must also leave the link itself in place rather than replace it with a
    // regular file.
    EXPECT_TRUE(QFileInfo(m_path).isSymLink());

    ASSERT_TRUE(QFile::remove(m_path));
    const QString missing = m_root.filePath(QStringLiteral("made-through-link"));
    ASSERT_TRUE(QFile::link(missing, m_path));
    EXPECT_FALSE(write()) << "through a link to a missing file";
    // Writing through a dangling link would create its target, so the target must still be absent.
    EXPECT_FALSE(QFileInfo::exists(missing));

    ASSERT_TRUE(QFile::remove(m_path));
    // A hard link shares the victim's inode, so no symlink check applies. Writing in place would
    // change the victim's bytes.
    ASSERT_EQ(::link(QFile::encodeName(m_victim).constData(), QFile::encodeName(m_path).constData()), 0);
    EXPECT_FALSE(write()) << "a second name of another file";
    EXPECT_EQ(contents(m_victim), kVictimContent);
}

TEST_P(OwnFilesTest, FilesOfAnotherUserAreLeftAlone)
{
    // Only root can chown a file to kOtherUser.
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file of another user needs root to make; run the tests as root";
    QFile planted(m_path);
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    ASSERT_EQ(planted.write(kVictimContent), kVictimContent.size());
    planted.close();
    ASSERT_EQ(::chown(QFile::encodeName(m_path).constData(), kOtherUser, kOtherUser), 0);
    EXPECT_FALSE(write());
    EXPECT_EQ(contents(m_path), kVictimContent);
    struct stat status = {};
    // lstat reports the entry at m_path itself. An owner still equal to kOtherUser shows the
    // planted file was neither replaced nor re-owned.
    ASSERT_EQ(::lstat(QFile::encodeName(m_path).constData(), &status), 0);
    EXPECT_EQ(status.st_uid, kOtherUser);
}

// Lets gtest print a parameter by its label instead of its raw bytes.
void PrintTo(const OwnFileWriter& writer, std::ostream* stream)
{
    *stream << writer.what;
}

// Instance names become audit_log, scanner_account and backup, since gtest names allow only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryOwnFile, OwnFilesTest, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<OwnFileWriter>& info) {
                             std::string name = info.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// The state and data folders hold the program's own files only when they are the user's own.
TEST(OwnFoldersTest, FolderOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a folder of another user needs root to make; run the tests as root";
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Only the audit log and the scanner account are checked here; the backup's folder is not.
    for (const OwnFileWriter& writer : {kWriters[0], kWriters[1]}) {
        const QString path = root.filePath(QLatin1String(writer.path));
        const QString folder = QFileInfo(path).absolutePath();
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kOtherUser, kOtherUser), 0);
        EXPECT_FALSE(writer.write(path)) << writer.what;
        EXPECT_FALSE(QFileInfo::exists(path)) << writer.what;

        // Nor a link to a folder of the user's own.
        const QString own = root.filePath(QStringLiteral("own-%1").arg(QLatin1String(writer.what)));
        ASSERT_TRUE(QDir().mkpath(own));
        // The folder owned by another user is replaced by a symlink to a folder root owns. So this
        // half checks that the link itself is refused, whatever its target's owner.
        ASSERT_TRUE(QDir(folder).removeRecursively());
        ASSERT_TRUE(QFile::link(own, folder));
        EXPECT_FALSE(writer.write(path)) << writer.what << " through a linked folder";
        // A write through the link would have put the file into own; it must stay empty.
        EXPECT_TRUE(QDir(own).isEmpty()) << writer.what;
    }
}
} // namespace
