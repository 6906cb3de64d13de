/*
 * Tests the printer backup through the C API. A backup restores to the same records. It is written
 * so that only its owner can read it. A restore replaces only the kinds it names. Files that are
 * not whole backups are refused. Before each test, SetUp puts one server address, one fax and one
 * e-mail subject into m_book, and points m_file at printer.abk in the fixture's own temporary
 * folder.
 */
#include "support/LibrarySupport.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
AbifServerAddressRecord makeServer(quint16 id, const QString& password)
{
    // Starting from a zeroed record means every field not written here is zero, and so is the
    // unused tail of every text.
    AbifServerAddressRecord record{};
    abif::writeU16(record.bytes, ABIF_SERVER_ID, id);
    record.bytes[ABIF_SERVER_TYPE] = 1;
    abif::writeText(record.bytes, ABIF_SERVER_NAME, ABIF_SERVER_NAME_CHARS, QStringLiteral("server"));
    abif::writeText(record.bytes, ABIF_SERVER_LOGIN_PASSWORD, ABIF_SERVER_LOGIN_PASSWORD_CHARS, password);
    abif::writeU16(record.bytes, ABIF_SERVER_PORT, 445);
    return record;
}

AbifFaxRecord makeFax(quint16 id)
{
    AbifFaxRecord record{};
    abif::writeU16(record.bytes, ABIF_FAX_ID, id);
    abif::writeText(record.bytes, ABIF_FAX_NAME, ABIF_FAX_NAME_CHARS, QStringLiteral("fax"));
    return record;
}

class BackupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Server id 3 is what RestoreReplacesOnlyTheKindsNamed expects back from the backup.
        const AbifServerAddressRecord server = makeServer(3, QStringLiteral("secret"));
        const AbifFaxRecord fax = makeFax(7);
        AbifEMailSubjectRecord subject{};
        abif::writeText(subject.bytes, 0, ABIF_EMAILSUBJECT_CHARS, QStringLiteral("Scan"));
        ASSERT_EQ(ABIF_OK, ABIFData_Add_ServerAddress(m_book, 1, &server));
        ASSERT_EQ(ABIF_OK, ABIFData_Add_Fax(m_book, 1, &fax));
        ASSERT_EQ(ABIF_OK, ABIFData_Add_EMailSubject(m_book, 1, &subject));
        m_file = m_dir.filePath(QStringLiteral("printer.abk"));
    }

    QTemporaryDir m_dir;
    QString m_file;
    ScopedSet m_book;
};

TEST_F(BackupTest, RestoreGivesBackEveryRecordOfTheBackup)
{
    ASSERT_EQ(ABIF_OK, Abif_PabBackup(text16(m_file).c_str(), m_book, 23));
    ScopedSet restored;
    ASSERT_EQ(ABIF_OK, Abif_PabRestore(text16(m_file).c_str(), restored, 23));
    AbifServerAddressRecord server{};
    AbifServerAddressRecord original{};
    ASSERT_EQ(ABIF_OK, ABIFData_GetAt_ServerAddress(restored, 0, &server));
    ASSERT_EQ(ABIF_OK, ABIFData_GetAt_ServerAddress(m_book, 0, &original));
    // The whole server record must match byte for byte, login password included.
    EXPECT_EQ(0, memcmp(original.bytes, server.bytes, sizeof(server.bytes)));
    EXPECT_EQ(1, ABIFData_GetCount_Fax(restored));
    AbifEMailSubjectRecord subject{};
    EXPECT_EQ(ABIF_OK, ABIFData_GetAt_EMailSubject(restored, 0, &subject));
}

// The backup holds login passwords: readable by its owner only, also when it replaces a file
// that others could read.
TEST_F(BackupTest, BackupIsReadableByItsOwnerOnly)
{
    ASSERT_TRUE(writeFileBytes(m_file, "old"));
    // The old file is readable by group and others; those bits must be gone once the backup has
    // replaced it.
    ASSERT_TRUE(QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_EQ(ABIF_OK, Abif_PabBackup(text16(m_file).c_str(), m_book, 23));
    // QFileInfo also reports the User flags, which describe the running user; that user owns the
    // file here, so they mirror the Owner flags.
    EXPECT_EQ(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                  | QFileDevice::WriteUser,
              QFileInfo(m_file).permissions());
}

TEST_F(BackupTest, RestoreReplacesOnlyTheKindsNamed)
{
    // Only servers are backed up and restored, so the target's fax with id 1 must survive and its
    // server with id 9 must give way to the backup's.
    ASSERT_EQ(ABIF_OK, Abif_PabBackup(text16(m_file).c_str(), m_book, ABIF_BACKUP_SERVER));
    ScopedSet target;
    const AbifFaxRecord fax = makeFax(1);
    const AbifServerAddressRecord server = makeServer(9, QStringLiteral("other"));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_Fax(target, 1, &fax));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_ServerAddress(target, 1, &server));
    ASSERT_EQ(ABIF_OK, Abif_PabRestore(text16(m_file).c_str(), target, ABIF_BACKUP_SERVER));
    EXPECT_EQ(1, ABIFData_GetCount_Fax(target));
    AbifServerAddressRecord restored{};
    ASSERT_EQ(ABIF_OK, ABIFData_GetAt_ServerAddress(target, 0, &restored));
    // Index 0 holding id 3 rather than 9 shows that the backup's server took the place of the
    // target's own.
    EXPECT_EQ(3, abif::readU16(restored.bytes, ABIF_SERVER_ID));
}

TEST_F(BackupTest, PcFaxFileAndDamagedBackupAreRefused)
{
    const QString pcFax = m_dir.filePath(QStringLiteral("book.abd"));
    // A PC Fax book written by AbifGADFile_Write is not a backup, and restoring from it must fail
    // as corrupt.
    ASSERT_EQ(ABIF_OK, AbifGADFile_Write(text16(pcFax).c_str(), m_book, 0));
    ScopedSet target;
    EXPECT_EQ(ABIF_E_CORRUPT, Abif_PabRestore(text16(pcFax).c_str(), target, 23));

    ASSERT_EQ(ABIF_OK, Abif_PabBackup(text16(m_file).c_str(), m_book, 23));
    const QByteArray whole = fileBytes(m_file);
    // Dropping the last byte cuts the backup short.
    ASSERT_TRUE(writeFileBytes(m_file, whole.left(whole.size() - 1)));
    EXPECT_EQ(ABIF_E_CORRUPT, Abif_PabRestore(text16(m_file).c_str(), target, 23));
    // Neither refused restore put a server into target.
    EXPECT_EQ(0, ABIFData_GetCount_ServerAddress(target));
    EXPECT_EQ(ABIF_E_READ,
              Abif_PabRestore(text16(m_dir.filePath(QStringLiteral("none.abk"))).c_str(), target, 23));
    // A kinds value of 0x100 is refused for a backup, while 23 and ABIF_BACKUP_SERVER are accepted
    // above.
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, Abif_PabBackup(text16(m_file).c_str(), m_book, 0x100));
}
} // namespace
