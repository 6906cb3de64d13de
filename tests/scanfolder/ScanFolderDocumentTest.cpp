/*
 * Checks that the document's save command, once given the sharing upkeep, shares the folder the
 * server wizard set up, keeps the scanner account in a file under the temporary home, and disables
 * the account when the last wizard entry is deleted. The fixture chains the in-memory computer
 * through SharingOperations, and the account file with the secret store through
 * ScanAccountStorage, into one ScanFolderUpkeep, which SetUp hands to the document. A test first
 * scripts the server editor with addWizardEntry, then runs the save command, which runs the
 * upkeep, and then reads the computer, the file and the current book.
 */
#include "document/DocumentOnDevice.h"
#include "resources/StringTable.h"
#include "scanfolder/ScanAccountFile.h"
#include "scanfolder/ScanAccountStorage.h"
#include "scanfolder/ScanFolderUpkeep.h"
#include "scanfolder/SharingOperations.h"
#include "support/InMemorySecretStore.h"
#include "support/InMemorySharing.h"

#include <QDir>

namespace
{
const ScanAccount kWizardAccount{false, QStringLiteral("PM_a1B2c3D4"), QStringLiteral("x9Y8z7W6v5U4t3")};
constexpr quint16 kNewServerId = 7;

// The document on a simulated device, saving through the sharing upkeep into a computer held in
// memory and keeping the scanner account in a file of the temporary home.
class ScanFolderDocumentTest : public DocumentOnDevice
{
protected:
    void SetUp() override
    {
        DocumentOnDevice::SetUp();
        // The base SetUp can stop on a fatal assertion and leave the document unusable, so this
        // return keeps the next line from touching it.
        ASSERT_FALSE(HasFatalFailure());
        // The document reaches the upkeep only through this pointer, so a second document made in
        // a test must be given it as well.
        document->setScanFolderUpkeep(&upkeep);
    }

    // What the server editor leaves after the wizard ran for /home/office/Scans.
    void addWizardEntry()
    {
        ui.wizardAccount = kWizardAccount;
        // Stands in for the user editing the new entry; the share record repeats the entry's
        // address, share name and login and names the entry by serverId, and autoShared with
        // userCreated set to 1 marks it as the wizard's work.
        ui.serverEdit = [](CAdrMemberAioServer& entry, CAdrShareData& share) {
            entry.SetId(kNewServerId);
            entry.SetName(QStringLiteral("Office scans"));
            entry.setServerType(CAdrMemberAioServer::kServerTypeSmb);
            entry.setServerAddress(QStringLiteral("OFFICE-PC"));
            entry.setShareName(QStringLiteral("SCAN_ABCD1234$"));
            entry.setLoginName(kWizardAccount.loginName);
            entry.setLoginPassword(kWizardAccount.loginPassword);
            entry.setPortNumber(139);
            share.autoShared = 1;
            share.userCreated = 1;
            share.text0 = entry.getServerAddress();
            share.shareName = entry.getShareName();
            share.folder = QStringLiteral("/home/office/Scans");
            share.loginName = entry.getLoginName();
            share.loginPassword = entry.getLoginPassword();
            share.serverId = kNewServerId;
            return true;
        };
        // The new-server command calls ui.serverEdit above, and its true return lets the entry
        // into the book.
        ASSERT_TRUE(document->runCommand(kCmdNewServer));
    }

    CAdrShareData recordOf(quint16 id)
    {
        CAdrMemberAioServer server;
        CAdrShareData record;
        // EXPECT rather than ASSERT, because a fatal assertion cannot return a value; on failure
        // the record comes back default-built.
        EXPECT_EQ(kAdrOk, current().GetServer(id, &server, &record));
        return record;
    }

    const CAdrData& current() { return *document->history().GetCurrent(); }

    // Members are built in declaration order and each later one holds references to earlier ones,
    // so this order must stay.
    InMemorySharing computer;
    SharingOperations operations{computer};
    // The default path lies under the test's home, which the test checks; the key is given with an
    // explicit length of 8 so that its trailing zero byte is part of it.
    ScanAccountFile file{ScanAccountFile::defaultPath(), QByteArray("Qn518Sk\0", 8)};
    InMemorySecretStore secrets;
    ScanAccountStorage storage{file, secrets};
    ScanFolderUpkeep upkeep{operations, storage};
};
} // namespace

TEST_F(ScanFolderDocumentTest, SavingAWizardEntrySharesTheFolderAndKeepsTheAccount)
{
    addWizardEntry();
    ASSERT_TRUE(document->runCommand(kCmdSavePrinter));

    EXPECT_TRUE(computer.accounts.contains(kWizardAccount.loginName));
    EXPECT_EQ(kWizardAccount.loginName, computer.grantedAccount.value(QStringLiteral("SCAN_ABCD1234$")));
    EXPECT_EQ(1, recordOf(kNewServerId).shareActive);
    EXPECT_TRUE(document->scanAccount().exists);
    ASSERT_TRUE(QFile::exists(file.path())) << "the account is kept for the next run";
    EXPECT_TRUE(file.path().startsWith(home.path()));

    // The next run finds the account again, so a second wizard proposes the same one.
    ClipboardDocumentUi secondUi;
    // A fresh document with its own UI over the same user, standing for the next run; its StartUp
    // reads the account back from the file the first save wrote.
    auto second = std::make_unique<CAddressEditorDoc>(userInfo, secondUi, StartUpRequest());
    second->setScanFolderUpkeep(&upkeep);
    ASSERT_TRUE(second->StartUp());
    EXPECT_TRUE(second->scanAccount().exists);
    EXPECT_EQ(kWizardAccount.loginName, second->scanAccount().loginName);
    EXPECT_EQ(kWizardAccount.loginPassword, second->scanAccount().loginPassword);
}

TEST_F(ScanFolderDocumentTest, DeletingTheLastWizardEntryDisablesTheAccountAndKeepsTheShare)
{
    addWizardEntry();
    ASSERT_TRUE(document->runCommand(kCmdSavePrinter));
    ASSERT_TRUE(computer.accounts.value(kWizardAccount.loginName).enabled);

    // Deleting the selected server entry asks the sharing question once, with the folder and share
    // name, and the Yes answer plus the queued Ok let the delete go through.
    ui.selectedKeys = {makeListItemKey(BookKind::Server, kNewServerId)};
    ui.sharingAnswer = SharingAnswer::Yes;
    messages.queueAnswer(MessageAnswer::Ok);
    ASSERT_TRUE(document->runCommand(kCmdDelete));
    EXPECT_EQ((QList<QPair<QString, QString>>{
                  {QStringLiteral("/home/office/Scans"), QStringLiteral("SCAN_ABCD1234$")}}),
              ui.sharingQuestions);
    // The entry is gone from the book before the save, so the save's upkeep finds no entry left
    // using the account.
    ASSERT_EQ(nullptr, current().serverEntryMap().Lookup(kNewServerId));
    ASSERT_TRUE(document->runCommand(kCmdSavePrinter));

    ASSERT_TRUE(computer.accounts.contains(kWizardAccount.loginName)) << "the account is never deleted";
    EXPECT_FALSE(computer.accounts.value(kWizardAccount.loginName).enabled);
    EXPECT_EQ(1, computer.shares.size()) << "the share is never removed";
}
