/*
 * Checks ScanFolderUpkeep on its own, without a document or a device: the fixture holds the
 * in-memory computer, an account file in a temporary folder, a secret store, a printer book, its
 * history and the scanner account the upkeep updates. save() plays one save: it makes the book the
 * device would send back with every share record stripped, runs RunSharingUpkeep inside an open
 * history transaction, and loads the result as the book for the next save. The tests cover the
 * first share, repeated saves, retry after a refused share or account, share names already in use,
 * enabling and disabling the account, which records count, and reading the account file when it is
 * good, damaged or its password is out of reach.
 */
#include "scanfolder/ScanFolderUpkeep.h"
#include "model/AdrData.h"
#include "model/AdrHistory.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "scanfolder/ScanAccountFile.h"
#include "scanfolder/ScanAccountStorage.h"
#include "scanfolder/SharingOperations.h"
#include "support/InMemorySecretStore.h"
#include "support/InMemorySharing.h"
#include "support/ScriptedMessageBox.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
const QString kScanUser = QStringLiteral("PM_a1B2c3D4");
const QString kScanPassword = QStringLiteral("x9Y8z7W6v5U4t3");

// The computer, the scanner account and a printer book of server entries, with the upkeep that
// a save runs between them.
class ScanFolderUpkeepTest : public ::testing::Test
{
protected:
    // Every file the tests write lies in this folder, so nothing can run when it could not be
    // made.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // A server entry the wizard made for this computer's folder, to be shared at the next save.
    void addWizardEntry(quint16 id, const QString& shareName, const QString& login = kScanUser,
                        const QString& password = kScanPassword)
    {
        CAdrMemberAioServer server;
        server.SetId(id);
        server.SetName(QStringLiteral("Scans ") + QString::number(id));
        server.setServerAddress(computer.name);
        server.setShareName(shareName);
        server.setLoginName(login);
        server.setLoginPassword(password);
        CAdrShareData record;
        record.autoShared = 1;
        // Only entries logged in with the wizard's account are marked user-created; the enable and
        // disable cases rely on an entry with another login not counting as a user of it.
        record.userCreated = login == kScanUser ? 1 : 0;
        record.text0 = computer.name;
        record.shareName = shareName;
        // The folder follows from the share name, e.g. SCAN_ABCD1234$ gives
        // /home/office/SCAN_ABCD1234$.
        record.folder = QStringLiteral("/home/office/") + shareName;
        record.loginName = login;
        record.loginPassword = password;
        record.serverId = id;
        books.PutServer(&server, &record);
    }

    CAdrShareData recordOf(quint16 id) const
    {
        CAdrMemberAioServer server;
        CAdrShareData record;
        // EXPECT rather than ASSERT, because a fatal assertion cannot return a value; on failure
        // the record comes back default-built.
        EXPECT_EQ(kAdrOk, books.GetServer(id, &server, &record));
        return record;
    }

    // What a save does after the book was written: the device answers with the book it holds
    // now, which knows nothing of sharing, and that answer is loaded for the next save.
    void save()
    {
        CAdrData saved;
        saved.CopyFrom(&books, kKindAll);
        // Ids run from 1 through kMaxId inclusive, so every entry the book can hold is put back
        // without its share record.
        for (quint16 id = 1; id <= CAdrMemberAioServer::kMaxId; ++id) {
            if (const CAdrMemberAioServer* server = saved.serverEntryMap().Lookup(id)) {
                // The pointer from Lookup points into the map that PutServer changes, so the entry
                // is copied out before it is put back.
                const CAdrMemberAioServer copy(*server);
                saved.PutServer(&copy, nullptr);
            }
        }
        // The upkeep runs inside an open transaction, as in a real save; the transaction ends when
        // save returns, after the copy back.
        CAdrHistory::Transaction transaction(history);
        ASSERT_TRUE(transaction.isOpen());
        // Takes the book as edited, the device's answer, which the upkeep fills in with share
        // records and shareActive, and the account, whose exists flag it sets.
        upkeep.RunSharingUpkeep(history, books, saved, account);
        // The next save starts from what the upkeep left here, which is how the retry and repeat
        // tests see the outcome of the save before.
        books.CopyFrom(&saved, kKindAll);
    }

    QTemporaryDir folder;
    InMemorySharing computer;
    SharingOperations operations{computer};
    ScanAccountFile file{folder.filePath(QStringLiteral("Data.dat")), QByteArray("Qn518Sk\0", 8)};
    InMemorySecretStore secrets;
    ScanAccountStorage storage{file, secrets};
    ScanFolderUpkeep upkeep{operations, storage};
    CAdrHistory history;
    CAdrData books;
    ScanAccount account{false, kScanUser, kScanPassword};
    ScriptedMessageBox boxes;
};
} // namespace

TEST_F(ScanFolderUpkeepTest, FirstSaveCreatesTheAccountAndSharesTheFolder)
{
    addWizardEntry(3, QStringLiteral("SCAN_ABCD1234$"));
    save();

    // A first save makes exactly two calls, in this order: the account is created before the
    // folder is shared to it.
    EXPECT_EQ((QStringList{QStringLiteral("create ") + kScanUser, QStringLiteral("share SCAN_ABCD1234$")}),
              computer.calls);
    ASSERT_TRUE(computer.accounts.contains(kScanUser));
    EXPECT_EQ(kScanPassword, computer.accounts[kScanUser].password);
    EXPECT_TRUE(computer.accounts[kScanUser].enabled);
    EXPECT_TRUE(operations.IsScanServiceAccount(kScanUser));
    EXPECT_EQ(kScanUser, computer.grantedAccount.value(QStringLiteral("SCAN_ABCD1234$")));
    EXPECT_TRUE(account.exists);
    EXPECT_EQ(1, recordOf(3).shareActive);
    EXPECT_EQ(3, recordOf(3).serverId);
    // A save where everything succeeds shows no message box.
    EXPECT_TRUE(boxes.shownTexts().isEmpty());
}

TEST_F(ScanFolderUpkeepTest, SavingAgainSharesNothingTwiceAndKeepsOneRecordPerEntry)
{
    addWizardEntry(3, QStringLiteral("SCAN_ABCD1234$"));
    save();
    // Only the second save's calls are checked: with the account present and enabled and the share
    // active, it must call nothing.
    computer.calls.clear();
    save();

    EXPECT_TRUE(computer.calls.isEmpty()) << computer.calls.join(QLatin1Char(',')).toStdString();
    CAdrShareArray records;
    // The history keeps one share record per entry, and a repeated save does not add a second one.
    history.CopyShareRecords(records);
    EXPECT_EQ(1, records.size());
}

TEST_F(ScanFolderUpkeepTest, AFolderThatCannotBeSharedIsTriedAgainAtTheNextSave)
{
    addWizardEntry(3, QStringLiteral("SCAN_ABCD1234$"));
    // The refused share is reported once and leaves shareActive at 0, while the record still names
    // entry 3, so the next save tries again.
    computer.refuseShare = true;
    save();

    EXPECT_EQ(QStringList{loadString(IDS_FOLDER_NOT_SHARED)}, boxes.shownTexts());
    EXPECT_EQ(0, recordOf(3).shareActive);
    EXPECT_EQ(3, recordOf(3).serverId) << "the entry no longer carries its record";

    computer.refuseShare = false;
    save();
    EXPECT_EQ(1, recordOf(3).shareActive);
    // One refused share call and one successful one.
    EXPECT_EQ(2, computer.calls.count(QStringLiteral("share SCAN_ABCD1234$")));
    CAdrShareArray records;
    history.CopyShareRecords(records);
    EXPECT_EQ(1, records.size());
}

TEST_F(ScanFolderUpkeepTest, AnAccountThatCannotBeCreatedIsReported)
{
    addWizardEntry(3, QStringLiteral("SCAN_ABCD1234$"));
    // When the account cannot be created the account stays marked as missing and the folder is not
    // marked as shared.
    computer.refuseCreate = true;
    save();

    EXPECT_TRUE(boxes.shownTexts().contains(loadString(IDS_SCAN_USER_NOT_CREATED)));
    EXPECT_FALSE(account.exists);
    EXPECT_EQ(0, recordOf(3).shareActive);
}

TEST_F(ScanFolderUpkeepTest, ShareNameInUseCountsAsSharedAndIsLeftAlone)
{
    // An existing share whose name differs only in letter case, for another folder: the upkeep
    // counts it as taken and shared, makes no share call and leaves its path alone.
    computer.shares.append({QStringLiteral("scan_abcd1234$"), QStringLiteral("/home/office/other")});
    // The account already exists with the service account comment, so only the share is at stake
    // here.
    computer.accounts.insert(kScanUser, {kScanPassword, loadEnglishString(IDS_SCAN_ACCOUNT_COMMENT)});
    addWizardEntry(3, QStringLiteral("SCAN_ABCD1234$"));
    save();

    EXPECT_FALSE(computer.calls.contains(QStringLiteral("share SCAN_ABCD1234$")));
    EXPECT_EQ(QStringLiteral("/home/office/other"), computer.shares.constFirst().path);
    EXPECT_EQ(1, recordOf(3).shareActive);
}

// The account is only ever enabled and disabled, never deleted: a scanner still set up for it
// works again as soon as an entry uses it again.
TEST_F(ScanFolderUpkeepTest, TheScannerAccountIsEnabledOnlyWhileAnEntryUsesIt)
{
    // The account starts out disabled, with the third field set to false.
    computer.accounts.insert(kScanUser, {kScanPassword, loadEnglishString(IDS_SCAN_ACCOUNT_COMMENT), false});
    struct Case
    {
        const char* what;
        bool wizardEntry;
        QString login;
        bool enabledAfter;
    };
    // The cases run in order on one fixture, each on top of the save before, so the last one shows
    // a disabled account being enabled again.
    const Case cases[] = {
        {"an entry uses it", true, kScanUser, true},
        {"no entry is left", false, QString(), false},
        {"the only entry uses another account", true, QStringLiteral("scanner"), false},
        {"an entry uses it again", true, kScanUser, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Entry 5 is removed at the start of each round, so that each case starts without it.
        books.Remove(BookKind::Server, 5);
        computer.accounts.insert(QStringLiteral("scanner"), {QStringLiteral("pw"), QString()});
        if (c.wizardEntry)
            addWizardEntry(5, QStringLiteral("SCAN_ZZZZ0000$"), c.login,
                           c.login == kScanUser ? kScanPassword : QStringLiteral("pw"));
        save();
        ASSERT_TRUE(computer.accounts.contains(kScanUser));
        EXPECT_EQ(c.enabledAfter, computer.accounts[kScanUser].enabled);
    }
    // The account existed from the start, so no case ever creates it.
    EXPECT_FALSE(computer.calls.contains(QStringLiteral("create ") + kScanUser));
}

TEST_F(ScanFolderUpkeepTest, RecordsOfNoEntryAndUserSharedFoldersAreNotApplied)
{
    addWizardEntry(3, QStringLiteral("SCAN_ABCD1234$"));
    CAdrMemberAioServer server;
    CAdrShareData record;
    ASSERT_EQ(kAdrOk, books.GetServer(3, &server, &record));
    record.autoShared = 0; // the user named a folder that was shared already
    books.PutServer(&server, &record);
    addWizardEntry(4, QStringLiteral("SCAN_EFGH5678$"));
    ASSERT_EQ(kAdrOk, books.GetServer(4, &server, &record));
    record.serverId = 0; // the entry was edited away from what the wizard set up
    books.PutServer(&server, &record);
    // Neither record counts: one has autoShared 0, the other serverId 0, so the save makes no
    // share call at all.
    save();

    for (const QString& call : computer.calls)
        EXPECT_FALSE(call.startsWith(QStringLiteral("share"))) << call.toStdString();
}

TEST_F(ScanFolderUpkeepTest, ReadingTheFileKeepsOnlyAnAccountThatStillExists)
{
    // One default record is held before each read, and the read must leave the history with none.
    CAdrShareArray heldRecords{CAdrShareData()};
    struct Case
    {
        const char* what;
        bool accountOnComputer;
        bool existsAfter;
        QString nameAfter;
    };
    const Case cases[] = {
        {"the account is on this computer", true, true, kScanUser},
        {"the account was removed since", false, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        computer.accounts.clear();
        if (c.accountOnComputer)
            computer.accounts.insert(kScanUser, {kScanPassword, loadEnglishString(IDS_SCAN_ACCOUNT_COMMENT)});
        // The file always names the account; only whether the computer still has it decides what
        // the read keeps.
        upkeep.WriteScanAccountFile({true, kScanUser, kScanPassword});
        history.SetShareRecords(heldRecords);
        ScanAccount read;
        upkeep.ReadScanAccountFile(history, read);
        EXPECT_EQ(c.existsAfter, read.exists);
        EXPECT_EQ(c.nameAfter, read.loginName);
        CAdrShareArray records;
        history.CopyShareRecords(records);
        EXPECT_TRUE(records.isEmpty());
    }
    // An account missing from the computer is dropped without any message.
    EXPECT_TRUE(boxes.shownTexts().isEmpty());
}

TEST_F(ScanFolderUpkeepTest, AnUnreadableFileIsReportedWithWhereItWasKept)
{
    {
        // The inner scope closes the file before the read, so the bytes are on disk.
        QFile damaged(file.path());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("not ours");
    }
    // The account starts filled in, so the test sees that a damaged file clears it.
    ScanAccount read{true, kScanUser, kScanPassword};
    upkeep.ReadScanAccountFile(history, read);

    EXPECT_FALSE(read.exists);
    EXPECT_TRUE(read.loginName.isEmpty());
    EXPECT_TRUE(read.loginPassword.isEmpty());
    ASSERT_EQ(1, boxes.shownTexts().size());
    const QString message = boxes.shownTexts().constFirst();
    EXPECT_TRUE(message.startsWith(loadString(IDS_SCAN_ACCOUNT_FILE_DEFECT)));
    // The damaged file is moved aside to its path with an ".unread-" suffix, the message names the
    // new place, and the original path is left free.
    EXPECT_TRUE(message.contains(file.path() + QStringLiteral(".unread-"))) << message.toStdString();
    EXPECT_FALSE(QFile::exists(file.path()));
}

// Where no secret store runs, the password stays in the owner-only file, and the user hears so
// once however often the account is saved.
TEST_F(ScanFolderUpkeepTest, WithoutASecretStoreThePasswordStaysInTheFileAndTheUserHearsOnce)
{
    // With the store not running, two writes still show the message about the password staying in
    // the file only once.
    secrets.running = false;
    upkeep.WriteScanAccountFile({true, kScanUser, kScanPassword});
    upkeep.WriteScanAccountFile({true, kScanUser, kScanPassword});

    ASSERT_EQ(1, boxes.shownTexts().size());
    EXPECT_TRUE(boxes.shownTexts().constFirst().contains(file.path()))
        << boxes.shownTexts().constFirst().toStdString();
    // Of the read and write bits for owner, group and others, only the owner's two may be set.
    EXPECT_EQ(QFileDevice::ReadOwner | QFileDevice::WriteOwner,
              QFileInfo(file.path()).permissions()
                  & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                     | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
    // The account must exist on the computer for the read to keep it; the password then comes from
    // the file.
    computer.accounts.insert(kScanUser, {kScanPassword, loadEnglishString(IDS_SCAN_ACCOUNT_COMMENT)});
    ScanAccount read;
    upkeep.ReadScanAccountFile(history, read);
    EXPECT_EQ(kScanPassword, read.loginPassword);
}

// A file naming a password the store cannot give is kept aside and the account left as it was:
// an account without its password would be taken for another one at the next save.
TEST_F(ScanFolderUpkeepTest, APasswordTheStoreCannotGiveLeavesTheAccountAndKeepsTheFile)
{
    // Written while the store runs, so the password goes to the store and no message is shown.
    upkeep.WriteScanAccountFile({true, kScanUser, kScanPassword});
    ASSERT_TRUE(boxes.shownTexts().isEmpty());
    // With the store stopped, the read cannot get the password back: the file is moved aside and
    // the account passed in stays as it was.
    secrets.running = false;
    ScanAccount read{true, QStringLiteral("PM_before"), QStringLiteral("before")};
    upkeep.ReadScanAccountFile(history, read);

    EXPECT_EQ(QStringLiteral("PM_before"), read.loginName);
    EXPECT_EQ(QStringLiteral("before"), read.loginPassword);
    ASSERT_EQ(1, boxes.shownTexts().size());
    EXPECT_TRUE(boxes.shownTexts().constFirst().contains(file.path() + QStringLiteral(".unread-")));
    EXPECT_FALSE(QFile::exists(file.path()));
}
