/*
 * Tests ScanAccountFile and ScanAccountStorage, which keeps the password in a secret store when
 * one runs and in the file otherwise. The helpers hand-build file bytes the writer never makes.
 * Texts carry a little-endian length that counts their zero. An eight-byte header holds the data
 * length and four zero bytes, and header and zero-padded data are each run through Abif_Encode.
 * Each fixture case gets a fresh temporary folder, and putFile plants bytes at the account path.
 * Reads are checked for outcome and account, and unreadable files for being moved aside byte for
 * byte.
 */
#include "scanfolder/ScanAccountFile.h"
#include "abxchg/abxchgif.h"
#include "scanfolder/ScanAccountStorage.h"
#include "support/InMemorySecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <optional>

namespace
{
const QByteArray kKey("Qn518Sk\0", 8);

// For example, 9 becomes the bytes 09 00 00 00.
QByteArray littleEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray text(const QByteArray& value)
{
    // The length counts the terminating zero. For example, "PM" becomes 03 00 00 00, then 'P', 'M'
    // and 00.
    return littleEndian(static_cast<quint32>(value.size() + 1)) + value + '\0';
}

// The file's bytes for plain data the writer would never make, encoded as the writer encodes.
// The length in the header is the plain data's own unless claimedLength says otherwise.
QByteArray encodedFile(QByteArray plain, std::optional<quint32> claimedLength = {},
                       const QByteArray& key = kKey)
{
    // The header's claimed length defaults to the unpadded plain size. Padding then rounds the
    // data up to a multiple of 8: 21 bytes get (8 − 5) % 8 = 3 zeros for 24, and 16 bytes get (8 −
    // 0) % 8 = 0.
    QByteArray header = littleEndian(claimedLength.value_or(plain.size())) + QByteArray(4, '\0');
    plain.append((8 - plain.size() % 8) % 8, '\0');
    auto run = [&key](QByteArray& data) {
        auto* bytes = reinterpret_cast<uint8_t*>(data.data());
        return Abif_Encode(reinterpret_cast<const uint8_t*>(key.constData()), key.size(), bytes, bytes,
                           data.size());
    };
    // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
    // returning void. Header and data are encoded in two separate calls.
    EXPECT_EQ(ABIF_OK, run(header));
    EXPECT_EQ(ABIF_OK, run(plain));
    return header + plain;
}

QByteArray plainData(const QByteArray& version, const QByteArray& name, const QByteArray& password)
{
    // The layout is version text, one byte of value 1, name text, password text, and two zero
    // bytes.
    return text(version) + QByteArray(1, '\1') + text(name) + text(password) + QByteArray(2, '\0');
}

class ScanAccountFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path() const
    {
        // SetUp makes none of these folders. So the first write in KeepsTheAccountForItsOwnerOnly
        // must make them, while putFile makes them itself.
        return folder.filePath(QStringLiteral("Pelmora/Quillon518/Address Book Editor/Data.dat"));
    }

    void putFile(const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).absolutePath()));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(bytes.size(), file.write(bytes));
    }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    // Uses the same name and password as the fixed bytes in FilesWrittenBeforeTheSecretStoreStill
    // Read, so that test can compare against this account.
    const ScanAccount account{true, QStringLiteral("PM_a1B2c3D4"), QStringLiteral("x9Y8z7W6v5U4t3")};
};
} // namespace

TEST_F(ScanAccountFileTest, KeepsTheAccountForItsOwnerOnly)
{
    const ScanAccountFile file(path(), kKey);
    ASSERT_TRUE(file.write(account));

    const QFileDevice::Permissions othersMayAccess = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                     | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                     | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Group and other users get no read, write or execute bit at all.
    EXPECT_FALSE(QFileInfo(path()).permissions() & othersMayAccess);
    const QByteArray bytes = contents(path());
    EXPECT_FALSE(bytes.contains(account.loginPassword.toUtf8()));
    EXPECT_FALSE(bytes.contains(account.loginName.toUtf8()));
    // The file length must come in whole eight-byte blocks, like the encoding that encodedFile
    // reproduces.
    EXPECT_EQ(0, bytes.size() % 8);

    const ScanAccountFile::ReadResult read = file.read();
    EXPECT_EQ(ScanAccountFile::Outcome::Read, read.outcome);
    EXPECT_TRUE(read.account.exists);
    EXPECT_EQ(account.loginName, read.account.loginName);
    EXPECT_EQ(account.loginPassword, read.account.loginPassword);
    // A good file stays in place after reading, unlike each defect case below.
    EXPECT_TRUE(QFile::exists(path()));
}

TEST_F(ScanAccountFileTest, MissingFileReadsNothing)
{
    const ScanAccountFile::ReadResult read = ScanAccountFile(path(), kKey).read();
    EXPECT_EQ(ScanAccountFile::Outcome::Missing, read.outcome);
    // Nothing was moved aside, so no set-aside path is reported.
    EXPECT_TRUE(read.setAsidePath.isEmpty());
}

// A file that cannot be read is moved aside whole, never deleted: the account in it may be the
// only record of the scanner's password.
TEST_F(ScanAccountFileTest, UnreadableFilesAreSetAsideWhole)
{
    // good is the writer's own encoding. left(7) is shorter than the eight-byte header, left(8) is
    // the header without its data, and dropping the last 8 bytes loses a data block.
    const QByteArray good = ScanAccountFile(path(), kKey).encode(account);
    const QByteArray plain = plainData("Ver1.0.0", "PM_a1B2c3D4", "secret");
    struct Case
    {
        const char* what;
        QByteArray bytes;
        ScanAccountFile::Outcome outcome;
    };
    // 0x7fffffff claims far more data than follows. The name's length says 200 bytes, but only
    // "PM" follows. The version's final zero is replaced by 'X'. Ver2.0.0 parses but reports
    // OtherVersion, not Defect.
    const Case cases[] = {
        {"empty", QByteArray(), ScanAccountFile::Outcome::Defect},
        {"shorter than its header", good.left(7), ScanAccountFile::Outcome::Defect},
        {"header only", good.left(8), ScanAccountFile::Outcome::Defect},
        {"data cut short", good.left(good.size() - 8), ScanAccountFile::Outcome::Defect},
        {"encoded under another key", encodedFile(plain, {}, QByteArray("Other12\0", 8)),
         ScanAccountFile::Outcome::Defect},
        {"claims a huge length", encodedFile(plain, 0x7fffffff), ScanAccountFile::Outcome::Defect},
        {"a name running past the end", encodedFile(text("Ver1.0.0") + '\1' + littleEndian(200) + "PM"),
         ScanAccountFile::Outcome::Defect},
        {"a text without its zero", encodedFile(text("Ver1.0.0").chopped(1) + 'X'),
         ScanAccountFile::Outcome::Defect},
        {"another version", encodedFile(plainData("Ver2.0.0", "PM_x", "y")),
         ScanAccountFile::Outcome::OtherVersion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putFile(c.bytes);
        const ScanAccountFile::ReadResult read = ScanAccountFile(path(), kKey).read();
        EXPECT_EQ(c.outcome, read.outcome);
        EXPECT_FALSE(read.account.exists);
        EXPECT_TRUE(read.account.loginName.isEmpty());
        // The file is gone from its place, and the set-aside copy holds exactly the bytes planted.
        // It is removed so the next case starts without it.
        EXPECT_FALSE(QFile::exists(path()));
        ASSERT_FALSE(read.setAsidePath.isEmpty());
        EXPECT_EQ(c.bytes, contents(read.setAsidePath));
        QFile::remove(read.setAsidePath);
    }
}

TEST_F(ScanAccountFileTest, FailedWriteReportsFailure)
{
    // The file's place is taken by a folder.
    ASSERT_TRUE(QDir().mkpath(path()));
    EXPECT_FALSE(ScanAccountFile(path(), kKey).write(account));
}

// With a secret store running, the password goes there and the file holds only the key of it.
TEST_F(ScanAccountFileTest, PasswordGoesToTheSecretStoreAndTheFileKeepsItsKey)
{
    InMemorySecretStore secrets;
    const ScanAccountFile file(path(), kKey);
    const ScanAccountStorage storage(file, secrets);
    ASSERT_EQ(ScanAccountStorage::Written::Kept, storage.write(account));

    // Exactly one secret is stored, and its key is what the file holds in the password field.
    ASSERT_EQ(1, secrets.secrets.size());
    EXPECT_EQ(account.loginPassword, secrets.secrets.first());
    QByteArray version;
    const std::optional<ScanAccount> inFile = file.decode(contents(path()), version);
    ASSERT_TRUE(inFile.has_value());
    EXPECT_EQ(account.loginName, inFile->loginName);
    EXPECT_EQ(secrets.secrets.firstKey(), inFile->loginPassword);
    // A file holding a store key carries a version other than Ver1.0.0, the version the
    // earlier-format file below is written with.
    EXPECT_NE(QByteArray("Ver1.0.0"), version);

    const ScanAccountFile::ReadResult read = storage.read();
    EXPECT_EQ(ScanAccountFile::Outcome::Read, read.outcome);
    EXPECT_TRUE(read.account.exists);
    EXPECT_EQ(account.loginName, read.account.loginName);
    EXPECT_EQ(account.loginPassword, read.account.loginPassword);
}

// Files written before the secret store was used hold the password themselves: they read with or
// without a store, and the next save with a store takes the password out of the file.
TEST_F(ScanAccountFileTest, FilesWrittenBeforeTheSecretStoreStillRead)
{
    // An earlier-format file: version Ver1.0.0 with the password in clear, for the same account as
    // the fixture's.
    const QByteArray earlierFile = encodedFile(plainData("Ver1.0.0", "PM_a1B2c3D4", "x9Y8z7W6v5U4t3"));
    for (const bool storeRunning : {false, true}) {
        SCOPED_TRACE(storeRunning ? "with a secret store" : "without a secret store");
        // Planted again on each pass, because the previous pass's write replaced the file.
        putFile(earlierFile);
        InMemorySecretStore secrets;
        secrets.running = storeRunning;
        const ScanAccountFile file(path(), kKey);
        const ScanAccountStorage storage(file, secrets);

        const ScanAccountFile::ReadResult read = storage.read();
        EXPECT_EQ(ScanAccountFile::Outcome::Read, read.outcome);
        EXPECT_EQ(account.loginName, read.account.loginName);
        EXPECT_EQ(account.loginPassword, read.account.loginPassword);

        EXPECT_EQ(storeRunning ? ScanAccountStorage::Written::Kept
                               : ScanAccountStorage::Written::PasswordInFile,
                  storage.write(read.account));
        QByteArray version;
        const std::optional<ScanAccount> inFile = file.decode(contents(path()), version);
        ASSERT_TRUE(inFile.has_value());
        // With a store, the file's password field must differ from the real password; without one,
        // it must equal it. Either way, reading back restores the real password.
        EXPECT_EQ(!storeRunning, inFile->loginPassword == account.loginPassword);
        EXPECT_EQ(account.loginPassword, storage.read().account.loginPassword);
    }
}
