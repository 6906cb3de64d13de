// The scan-folder wizard driven through its pages against a computer held in memory and real
// folders: what page 1 makes of the folders typed, when Next is offered, the account pages, the
// confirmation rows and what Finish writes.
#include "document/ScanFolderUpkeep.h"
#include "editors/DlgSMBEasySettingWizard.h"
#include "model/AdrShareData.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "scanfolder/SharingOperations.h"
#include "support/HelpDriver.h"
#include "support/InMemorySharing.h"
#include "support/ScriptedMessageBox.h"
#include "support/WidgetDriver.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Shown when a share name, network or local, is longer than 32 bytes. The cases below use 33 'L's.
const QString kLongShareMessage =
    QStringLiteral("You cannot specify a shared folder when its Computer Shared Name exceeds 32 bytes.");
const QString kShareExistsMessage = QStringLiteral("Cannot set up Shared Name. Already exists.");
const QString kAccountQuestion =
    QStringLiteral("The \"Login Name\" has already existed. Do you want to use this account for scan?");
// A generated share name: SCAN_, eight uppercase letters or digits, then a trailing '$'.
const QRegularExpression kGeneratedShareName(QStringLiteral("^SCAN_[A-Z0-9]{8}\\$$"));
// A generated scanner account: PM_ followed by eight letters or digits.
const QRegularExpression kGeneratedAccount(QStringLiteral("^PM_[A-Za-z0-9]{8}$"));

class ScanFolderWizardTest : public ::testing::Test
{
protected:
    ScanFolderWizardTest()
    {
        // Real folders under a temporary root: scans with a subfolder in, scans2, and docs with a
        // subfolder sub.
        for (const char* folder : {"scans/in", "scans2", "docs/sub"})
            EXPECT_TRUE(QDir(root.path()).mkpath(QLatin1String(folder)));
        // The computer knows one ordinary account, alice, which the account-page tests type with
        // password pw.
        computer.accounts.insert(QStringLiteral("alice"), {QStringLiteral("pw"), QString(), true, true});
    }

    QString folder(const char* name) const { return QDir(root.path()).filePath(QLatin1String(name)); }
    // Adds a share to the in-memory computer. Page 1 consults it when the Save In Folder changes,
    // so this may also be called with the wizard already open.
    void shareFolder(const QString& name, const QString& path) { computer.shares.append({name, path}); }

    // Each call builds a new wizard over the same share record, scanner account and operations.
    // Whatever a run leaves in scanAccount is therefore seen by the next run.
    void open()
    {
        wizard = std::make_unique<CDlgSMBEasySettingWizard>(share, scanAccount, operations);
        wizard->show();
    }
    QWizardPage* page(int id) const { return wizard->page(id); }
    QLineEdit* edit(int pageId, const char* name) const { return child<QLineEdit>(*page(pageId), name); }
    QLineEdit* folderEdit(const char* name) const { return edit(kFolderPageId, name); }
    QCheckBox* box(int pageId, const char* name) const { return child<QCheckBox>(*page(pageId), name); }
    QCheckBox* folderBox(const char* name) const { return box(kFolderPageId, name); }
    // Reads the field from the current page, since the two account pages have fields with the same
    // names.
    QLineEdit* accountEdit(const char* name) const { return edit(wizard->currentId(), name); }

    void typeSaveIn(const QString& text) const { folderEdit("saveInFolderEdit")->setText(text); }
    bool nextEnabled() const { return wizard->button(QWizard::NextButton)->isEnabled(); }
    void pressNext() const { wizard->button(QWizard::NextButton)->click(); }
    void pressBack() const { wizard->button(QWizard::BackButton)->click(); }
    void pressFinish() const { wizard->button(QWizard::FinishButton)->click(); }
    // Finished means closed and accepted, not merely hidden.
    bool finished() const { return !wizard->isVisible() && wizard->result() == QDialog::Accepted; }

    // The confirmation page's rows: item, setting, remark.
    QList<QStringList> confirmationRows() const
    {
        // Each row gives item, setting and remark, from columns 0 to 2.
        auto* list = child<QTreeWidget>(*page(kConfirmPageId), "settingsList");
        QList<QStringList> rows;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            rows.append({item->text(0), item->text(1), item->text(2)});
        }
        return rows;
    }
    // value() returns an empty string for a missing row or column, so a short list fails an
    // expectation instead of crashing.
    QString confirmation(int row, int column) const { return confirmationRows().value(row).value(column); }

    QTemporaryDir root;
    InMemorySharing computer;
    // Declared after computer, so it is built over an already constructed computer.
    SharingOperations operations{computer};
    ScanAccount scanAccount;
    CAdrShareData share;
    ScriptedMessageBox messages;
    std::unique_ptr<CDlgSMBEasySettingWizard> wizard;
};

TEST_F(ScanFolderWizardTest, UnsharedLocalFolderIsSharedUnderANewNameForTheScannerAccount)
{
    open();
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Address Settings Wizard"));
    EXPECT_EQ(page(kFolderPageId)->title(), QStringLiteral("Computer Folder Settings"));
    EXPECT_FALSE(wizard->button(QWizard::BackButton)->isVisible());
    // Next is not offered until a folder is typed.
    EXPECT_FALSE(nextEnabled());

    const QString scans = folder("scans");
    typeSaveIn(scans);
    // The folder to share mirrors the Save In Folder and cannot be edited. A new share name is
    // generated and stays editable.
    EXPECT_EQ(folderEdit("sharedFolderEdit")->text(), scans);
    EXPECT_TRUE(folderEdit("sharedFolderEdit")->isReadOnly());
    const QString shareName = folderEdit("shareNameEdit")->text();
    EXPECT_TRUE(kGeneratedShareName.match(shareName).hasMatch()) << shareName.toStdString();
    EXPECT_FALSE(folderEdit("shareNameEdit")->isReadOnly());
    EXPECT_TRUE(folderBox("autoShareBox")->isChecked());
    ASSERT_TRUE(nextEnabled());

    pressNext();
    ASSERT_EQ(wizard->currentId(), kNewAccountPageId);
    EXPECT_EQ(page(kNewAccountPageId)->title(), QStringLiteral("Setup Scanner Account"));
    const QString account = accountEdit("loginNameEdit")->text();
    EXPECT_TRUE(kGeneratedAccount.match(account).hasMatch()) << account.toStdString();
    // The proposed password is 14 characters. It fills all three account fields read-only, shown
    // as a password.
    EXPECT_EQ(accountEdit("loginPasswordEdit")->text().size(), 14);
    EXPECT_EQ(accountEdit("confirmPasswordEdit")->text(), accountEdit("loginPasswordEdit")->text());
    for (const char* field : {"loginNameEdit", "loginPasswordEdit", "confirmPasswordEdit"})
        EXPECT_TRUE(accountEdit(field)->isReadOnly()) << field;
    EXPECT_EQ(accountEdit("loginPasswordEdit")->echoMode(), QLineEdit::Password);
    // The document holds the proposed account at once, before any Finish.
    EXPECT_EQ(scanAccount.loginName, account);
    EXPECT_EQ(scanAccount.loginPassword, accountEdit("loginPasswordEdit")->text());
    const QString password = scanAccount.loginPassword;

    pressNext();
    ASSERT_EQ(wizard->currentId(), kConfirmPageId);
    // The whole local folder is shared, so Path is empty. The remarks say the share and the
    // account will be created, and the password is masked.
    const QList<QStringList> expected{
        {QStringLiteral("Save In (Server Name / IP Address)"), QStringLiteral("OFFICE-PC"), QString()},
        {QStringLiteral("Share Name"), shareName, QStringLiteral("Sharing the folder automatically")},
        {QStringLiteral("Path"), QString(), QString()},
        {QStringLiteral("Login Name"), account, QStringLiteral("Creating a new user account")},
        {QStringLiteral("Login Password"), QStringLiteral("********"), QString()},
        {QStringLiteral("Auto Share"), QStringLiteral("On"), QString()},
        {QStringLiteral("Folder to Share"), scans, QString()},
        {QStringLiteral("Scan Service User"), QStringLiteral("Create and Use"), QString()},
    };
    EXPECT_EQ(confirmationRows(), expected);
    EXPECT_TRUE(wizard->button(QWizard::BackButton)->isVisible());
    EXPECT_TRUE(wizard->button(QWizard::FinishButton)->isVisible());
    EXPECT_FALSE(wizard->button(QWizard::NextButton)->isVisible());

    // Preset values that Finish must handle differently: serverId and number are kept, while
    // shareActive is expected to be reset to 0.
    share.serverId = 7;
    share.number = 3;
    share.shareActive = 1;
    pressFinish();
    ASSERT_TRUE(finished());
    EXPECT_EQ(share.text0, QStringLiteral("OFFICE-PC"));
    EXPECT_EQ(share.shareName, shareName);
    EXPECT_TRUE(share.path.isEmpty());
    EXPECT_EQ(share.folder, scans);
    EXPECT_EQ(share.loginName, account);
    EXPECT_EQ(share.loginPassword, password);
    EXPECT_EQ(share.autoShared, 1);
    EXPECT_EQ(share.userCreated, 1);
    EXPECT_EQ(share.shareActive, 0);
    EXPECT_EQ(share.serverId, 7) << "the server editor sets it on OK";
    EXPECT_EQ(share.number, 3);
    const CAdrMemberAioServer& entry = wizard->resultEntry();
    EXPECT_EQ(entry.getServerAddress(), QStringLiteral("OFFICE-PC"));
    EXPECT_EQ(entry.getShareName(), shareName);
    EXPECT_EQ(entry.getLoginName(), account);
    EXPECT_EQ(entry.getLoginPassword(), password);
    // Nothing is made on the computer before the next save.
    EXPECT_TRUE(computer.calls.isEmpty());
    EXPECT_TRUE(computer.shares.isEmpty());
    EXPECT_TRUE(messages.shownTexts().isEmpty());
}

TEST_F(ScanFolderWizardTest, FolderPageTakesServerShareAndPathFromWhatIsTyped)
{
    const QString longName = QString(33, QLatin1Char('L'));
    const QString pc = QStringLiteral("OFFICE-PC");
    const QString server = QStringLiteral("server");
    const QString scans = QStringLiteral("scans");
    // What page 1 shows once the Save In Folder is typed.
    struct PageState
    {
        QString shareName; // empty where the page starts over
        bool shareNameReadOnly;
        bool autoShare;
        bool autoShareEnabled;
        bool useNetworkEnabled;
    };
    // Where Next leads; no page where Next is not offered.
    struct Outcome
    {
        int nextPage;
        QString server;
        QString path;
        QString folderToShare;
    };
    const struct
    {
        const char* description;
        QString saveIn;
        QString message;
        PageState page;
        Outcome outcome;
    } cases[] = {
        {"a folder shared already keeps its share",
         folder("docs"),
         {},
         {QStringLiteral("Docs"), true, false, false, false},
         {kAccountPageId, pc, {}, folder("docs")}},
        {"a network share",
         QStringLiteral("\\\\server\\scans"),
         {},
         {scans, true, false, false, false},
         {kAccountPageId, server, {}, {}}},
        {"a folder below a network share becomes the path",
         QStringLiteral("//server/scans/in/today"),
         {},
         {scans, true, false, false, false},
         {kAccountPageId, server, QStringLiteral("in\\today"), {}}},
        {"a network share name the device cannot hold",
         QStringLiteral("\\\\server\\") + longName,
         kLongShareMessage,
         {{}, false, true, true, false},
         {-1, {}, {}, {}}},
        {"a local share name the device cannot hold",
         folder("scans2"),
         kLongShareMessage,
         {{}, false, true, true, false},
         {-1, {}, {}, {}}},
    };
    // docs is shared as "Docs", and scans2 under a name of 33 characters that the device cannot
    // hold.
    shareFolder(QStringLiteral("Docs"), folder("docs"));
    shareFolder(longName, folder("scans2"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        // Messages are cleared for each case, so shownTexts holds only this case's message.
        messages.clear();
        open();
        typeSaveIn(c.saveIn);
        EXPECT_EQ(messages.shownTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // After a refused share name, both folder fields are emptied and the page starts over.
        if (!c.message.isEmpty()) {
            // The page starts over.
            EXPECT_TRUE(folderEdit("saveInFolderEdit")->text().isEmpty());
            EXPECT_TRUE(folderEdit("sharedFolderEdit")->text().isEmpty());
        }
        EXPECT_EQ(folderEdit("shareNameEdit")->text(), c.page.shareName);
        EXPECT_EQ(folderEdit("shareNameEdit")->isReadOnly(), c.page.shareNameReadOnly);
        EXPECT_EQ(folderBox("autoShareBox")->isChecked(), c.page.autoShare);
        EXPECT_EQ(folderBox("autoShareBox")->isEnabled(), c.page.autoShareEnabled);
        EXPECT_EQ(folderBox("useNetworkFolderBox")->isEnabled(), c.page.useNetworkEnabled);
        // A nextPage of -1 marks the cases where Next must not be offered.
        EXPECT_EQ(nextEnabled(), c.outcome.nextPage >= 0);
        if (c.outcome.nextPage < 0)
            continue;
        pressNext();
        EXPECT_EQ(wizard->currentId(), c.outcome.nextPage);
        EXPECT_EQ(wizard->resultEntry().getServerAddress(), c.outcome.server);
        EXPECT_EQ(wizard->resultEntry().getShareName(), c.page.shareName);
        EXPECT_EQ(wizard->resultEntry().getPath(), c.outcome.path);
        // An account of the user's own, on the page for folders shared already.
        accountEdit("loginNameEdit")->setText(QStringLiteral("alice"));
        accountEdit("loginPasswordEdit")->setText(QStringLiteral("pw"));
        accountEdit("confirmPasswordEdit")->setText(QStringLiteral("pw"));
        pressNext();
        ASSERT_EQ(wizard->currentId(), kConfirmPageId);
        // The Share Name remark differs: a local folder already shared reads as a user-specified
        // shared folder, and a network share as a user-specified share name.
        EXPECT_EQ(confirmation(1, 2), c.outcome.folderToShare.isEmpty()
                                          ? QStringLiteral("Using user specified share name")
                                          : QStringLiteral("Using user specified shared folder"));
        EXPECT_EQ(confirmation(3, 2), QStringLiteral("Using user specified account"));
        // For existing shares, Auto Share and the scan-service user are both Off, and Folder to
        // Share is the local folder, or empty for a network share.
        EXPECT_EQ(confirmation(5, 1), QStringLiteral("Off"));
        EXPECT_EQ(confirmation(6, 1), c.outcome.folderToShare);
        EXPECT_EQ(confirmation(7, 1), QStringLiteral("Off"));
        pressFinish();
        ASSERT_TRUE(finished());
        // Nothing is to be created: autoShared and userCreated stay 0, the typed account is used,
        // and no scanner account is proposed.
        EXPECT_EQ(share.autoShared, 0);
        EXPECT_EQ(share.userCreated, 0);
        EXPECT_EQ(share.loginName, QStringLiteral("alice"));
        EXPECT_TRUE(scanAccount.loginName.isEmpty()) << "no scanner account is proposed";
    }
}

TEST_F(ScanFolderWizardTest, NextIsOfferedForAnExistingFolderAndAUsableShareName)
{
    const struct
    {
        const char* description;
        QString saveIn;
        bool useNetworkFolder;
        QString sharedFolder;
        QString shareName; // null: the generated one
        bool next;
    } cases[] = {
        {"nothing typed", {}, true, {}, {}, false},
        {"an existing folder", folder("scans/in"), true, {}, {}, true},
        {"with a trailing slash", folder("scans") + QLatin1Char('/'), true, {}, {}, true},
        {"a folder that does not exist", folder("missing"), true, {}, {}, false},
        {"a relative path", QStringLiteral("scans"), true, {}, {}, false},
        {"a file", folder("scans/file.txt"), true, {}, {}, false},
        {"a shared parent folder", folder("scans/in"), false, folder("scans"), {}, true},
        {"no shared folder", folder("scans/in"), false, {}, {}, false},
        {"a shared folder that does not hold it", folder("scans/in"), false, folder("docs"), {}, false},
        {"a shared folder that only starts alike", folder("scans2"), false, folder("scans"), {}, false},
        {"a shared folder that does not exist", folder("scans/in"), false, folder("scans/in/x"), {}, false},
        {"an empty share name", folder("scans"), true, {}, QStringLiteral(""), false},
        {"a share name the rule refuses", folder("scans"), true, {}, QStringLiteral("a/b"), false},
        {"a share name of dots", folder("scans"), true, {}, QStringLiteral("..."), false},
        {"a share name of 32 characters", folder("scans"), true, {}, QString(32, QLatin1Char('s')), true},
    };
    // A plain file, to show that Next refuses a path that is not a folder.
    QFile file(folder("scans/file.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        open();
        typeSaveIn(c.saveIn);
        // Unticking the box makes the folder to share editable and enables its Browse button.
        if (!c.useNetworkFolder) {
            click(folderBox("useNetworkFolderBox"));
            EXPECT_FALSE(folderEdit("sharedFolderEdit")->isReadOnly());
            EXPECT_TRUE(wizard->page(kFolderPageId)
                            ->findChild<QPushButton*>(QStringLiteral("browseSharedFolderButton"))
                            ->isEnabled());
            folderEdit("sharedFolderEdit")->setText(c.sharedFolder);
        }
        // A null shareName keeps the generated name. An empty but non-null one types an empty
        // name, which refuses Next.
        if (!c.shareName.isNull())
            folderEdit("shareNameEdit")->setText(c.shareName);
        EXPECT_EQ(nextEnabled(), c.next);
    }
}

TEST_F(ScanFolderWizardTest, FolderBelowTheSharedFolderBecomesThePathBelowTheShare)
{
    const struct
    {
        const char* description;
        QString sharedFolder;
        QString path;
        QString folderToShare;
    } cases[] = {
        {"the parent is shared", folder("scans"), QStringLiteral("in"), folder("scans")},
        {"two levels up", root.path() + QLatin1Char('/'), QStringLiteral("scans\\in"), root.path()},
        // The same folder in both boxes is shared whole, as with the box ticked.
        {"the folder itself", folder("scans/in"), {}, folder("scans/in")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        open();
        typeSaveIn(folder("scans/in"));
        click(folderBox("useNetworkFolderBox"));
        // Unticking the box empties the folder to share. The generated share name is kept.
        EXPECT_TRUE(folderEdit("sharedFolderEdit")->text().isEmpty());
        folderEdit("sharedFolderEdit")->setText(c.sharedFolder);
        EXPECT_TRUE(kGeneratedShareName.match(folderEdit("shareNameEdit")->text()).hasMatch());
        // With a generated share and a new scanner account, Next leads to the new-account page.
        // The path below the share is joined with backslashes: root then scans\in.
        pressNext();
        ASSERT_EQ(wizard->currentId(), kNewAccountPageId);
        EXPECT_EQ(wizard->resultEntry().getPath(), c.path);
        pressNext();
        EXPECT_EQ(confirmation(6, 1), c.folderToShare);
        pressFinish();
        EXPECT_EQ(share.folder, c.folderToShare);
        EXPECT_EQ(share.path, c.path);
    }
}

TEST_F(ScanFolderWizardTest, ShareNameOfAnotherFolderIsRefusedOnNext)
{
    shareFolder(QStringLiteral("Docs"), folder("docs"));
    open();
    typeSaveIn(folder("scans"));
    // Unticking Auto Share empties the share name and takes Next away until a name is typed.
    click(folderBox("autoShareBox"));
    EXPECT_TRUE(folderEdit("shareNameEdit")->text().isEmpty());
    EXPECT_FALSE(nextEnabled());
    // "docs" is refused against the stored "Docs", so existing share names are compared without
    // regard to case. The refusal comes on Next, and the wizard stays on page 1.
    folderEdit("shareNameEdit")->setText(QStringLiteral("docs"));
    pressNext();
    EXPECT_EQ(messages.shownTexts(), QStringList{kShareExistsMessage});
    EXPECT_EQ(wizard->currentId(), kFolderPageId);

    // A share name the device cannot print is refused with the rule of the field.
    messages.clear();
    folderEdit("shareNameEdit")->setText(QStringLiteral("Sc\u00e4ns"));
    pressNext();
    EXPECT_EQ(messages.shownTexts(),
              QStringList{QStringLiteral("Invalid characters in Share Name.\nYou can only use "
                                         "alphanumeric(a-z A-Z 0-9) characters and symbols.")});
    EXPECT_EQ(wizard->currentId(), kFolderPageId);
}

TEST_F(ScanFolderWizardTest, SaveInFolderTheAddressCannotHoldIsRefusedOnNext)
{
    const QString tooLong = QStringLiteral(
        "This Save In Folder cannot be used: an address holds a server name of up to 64 characters and a "
        "path below the share of up to 96 characters.");
    const QString deep = QStringLiteral("scans/") + QString(91, QLatin1Char('d'));
    ASSERT_TRUE(QDir(root.path()).mkpath(deep));
    const struct
    {
        const char* description;
        QString saveIn;
        bool refused;
    } cases[] = {
        {"a path of 96 characters below a network share",
         QStringLiteral("\\\\server\\scans\\") + QString(96, QLatin1Char('p')), false},
        {"a path of 97 characters below a network share",
         QStringLiteral("\\\\server\\scans\\") + QString(97, QLatin1Char('p')), true},
        {"a server name of 65 characters",
         QStringLiteral("\\\\") + QString(65, QLatin1Char('s')) + QStringLiteral("\\scans"), true},
        {"a local folder 97 characters below the shared one", folder(deep.toLatin1().constData()), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        messages.clear();
        open();
        typeSaveIn(c.saveIn);
        // Local folders share the root, so the path below the share is the whole relative path.
        if (!SharingOperations::IsUncPath(c.saveIn)) {
            click(folderBox("useNetworkFolderBox"));
            folderEdit("sharedFolderEdit")->setText(root.path());
        }
        // Next is offered in every case. The length refusal comes only when Next is pressed.
        ASSERT_TRUE(nextEnabled());
        pressNext();
        EXPECT_EQ(messages.shownTexts(), c.refused ? QStringList{tooLong} : QStringList());
        EXPECT_EQ(wizard->currentId() == kFolderPageId, c.refused);
    }
}

// Whoever learns the scanner's password may write in the folder the program shares: never the
// home, a folder holding homes or a hidden folder, from which the user's programs read their
// settings and start-up files. Next says why and offers a folder of its own for the scans.
TEST_F(ScanFolderWizardTest, HomeAndHiddenFoldersAreRefusedWithAFolderOfTheirOwnOffered)
{
    const QString home = folder("home/ann");
    const QString dedicated = home + QStringLiteral("/Scans");
    for (const char* below : {"/.cache/scans", "/Documents/2026"})
        ASSERT_TRUE(QDir().mkpath(home + QLatin1String(below)));
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    // HOME is restored when the test leaves, even if an assertion ends it early.
    const auto restoreHome = qScopeGuard([&previousHome] { qputenv("HOME", previousHome); });

    const QString hidden = QStringLiteral("A hidden folder (a name starting with \".\") or a folder inside "
                                          "one cannot be shared for the scanner.");
    const QString why =
        QStringLiteral("Whoever learns the scanner's password could change the files in the shared "
                       "folder, among them the settings your programs start with.");
    const QString offer =
        QStringLiteral("Use the folder %1 for the scans instead? It is created if it does not exist.")
            .arg(dedicated);
    const struct
    {
        const char* description;
        QString saveIn;
        QString sharedFolder; // empty: the Save In Folder itself is shared
        QString reason;
    } cases[] = {
        {"the home", home, QString(), QStringLiteral("Your home folder cannot be shared for the scanner.")},
        {"a folder holding the home", folder("home"), QString(),
         QStringLiteral("A folder that holds home folders cannot be shared for the scanner.")},
        {"a hidden folder", home + QStringLiteral("/.cache"), QString(), hidden},
        {"a folder inside a hidden one", home + QStringLiteral("/.cache/scans"), QString(), hidden},
        {"the home shared above the Save In Folder", home + QStringLiteral("/Documents/2026"), home,
         QStringLiteral("Your home folder cannot be shared for the scanner.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        // Each case is answered No, then Yes. The proposed folder is removed first so that its
        // creation can be checked.
        for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            QDir(dedicated).removeRecursively();
            messages.clear();
            messages.queueAnswer(answer);
            open();
            typeSaveIn(c.saveIn);
            if (!c.sharedFolder.isEmpty()) {
                click(folderBox("useNetworkFolderBox"));
                folderEdit("sharedFolderEdit")->setText(c.sharedFolder);
            }
            ASSERT_TRUE(nextEnabled());
            pressNext();
            EXPECT_EQ(messages.shownTexts(),
                      QStringList{c.reason + QLatin1Char('\n') + why + QStringLiteral("\n\n") + offer});
            EXPECT_EQ(wizard->currentId(), kFolderPageId);
            // No leaves the typed folder in place and creates nothing.
            if (answer == MessageAnswer::No) {
                EXPECT_EQ(folderEdit("saveInFolderEdit")->text(), c.saveIn);
                EXPECT_FALSE(QFileInfo::exists(dedicated));
                continue;
            }
            // The folder is made and shared whole; the user sees it before going on.
            EXPECT_TRUE(QFileInfo(dedicated).isDir());
            EXPECT_EQ(folderEdit("saveInFolderEdit")->text(), dedicated);
            EXPECT_EQ(folderEdit("sharedFolderEdit")->text(), dedicated);
            EXPECT_TRUE(folderBox("useNetworkFolderBox")->isChecked());
            messages.clear();
            // The dedicated folder passes the home checks, so the next Next goes straight on.
            pressNext();
            EXPECT_TRUE(messages.shownTexts().isEmpty());
            EXPECT_EQ(wizard->currentId(), kNewAccountPageId);
        }
    }
}

TEST_F(ScanFolderWizardTest, ControlCharactersAreRemovedWhileTyping)
{
    open();
    const QString scans = folder("scans");
    // The tab and the DEL are dropped as they arrive, and the folder to share mirrors the cleaned
    // text.
    typeSaveIn(scans + QStringLiteral("\t\x7f"));
    EXPECT_EQ(folderEdit("saveInFolderEdit")->text(), scans);
    EXPECT_EQ(folderEdit("sharedFolderEdit")->text(), scans);
    folderEdit("shareNameEdit")->setText(QStringLiteral("sc\nan"));
    EXPECT_EQ(folderEdit("shareNameEdit")->text(), QStringLiteral("scan"));
    EXPECT_TRUE(nextEnabled());
}

TEST_F(ScanFolderWizardTest, OrdinaryAccountTypedWithEnableEditIsUsedOnlyWhenTheUserAgrees)
{
    open();
    typeSaveIn(folder("scans"));
    pressNext();
    const QString proposed = accountEdit("loginNameEdit")->text();
    // Ticking Enable edit empties all three account fields, makes them editable and withdraws Next
    // until they are filled.
    click(box(kNewAccountPageId, "enableEditBox"));
    for (const char* field : {"loginNameEdit", "loginPasswordEdit", "confirmPasswordEdit"}) {
        EXPECT_TRUE(accountEdit(field)->text().isEmpty()) << field;
        EXPECT_FALSE(accountEdit(field)->isReadOnly()) << field;
    }
    EXPECT_FALSE(nextEnabled());
    accountEdit("loginNameEdit")->setText(QStringLiteral("alice"));
    accountEdit("loginPasswordEdit")->setText(QStringLiteral("pw"));
    accountEdit("confirmPasswordEdit")->setText(QStringLiteral("pw"));
    ASSERT_TRUE(nextEnabled());

    // alice already exists on the computer, so Next asks whether to use it. No stays on the page.
    messages.queueAnswer(MessageAnswer::No);
    pressNext();
    EXPECT_EQ(messages.shownTexts(), QStringList{kAccountQuestion});
    EXPECT_EQ(messages.shownBoxes().first().buttons, MessageButtons::YesNo);
    EXPECT_EQ(wizard->currentId(), kNewAccountPageId);

    // Yes goes on. The confirmation shows the user's account and the scan-service user Off.
    messages.queueAnswer(MessageAnswer::Yes);
    pressNext();
    ASSERT_EQ(wizard->currentId(), kConfirmPageId);
    EXPECT_EQ(confirmation(3, 2), QStringLiteral("Using user specified account"));
    EXPECT_EQ(confirmation(7, 1), QStringLiteral("Off"));
    pressFinish();
    EXPECT_EQ(share.userCreated, 0);
    EXPECT_EQ(share.loginName, QStringLiteral("alice"));
    // The proposed scanner account stays the document's for the next entry.
    EXPECT_EQ(scanAccount.loginName, proposed);

    // The scanner account made earlier asks nothing and is used as it is.
    computer.accounts.insert(proposed, {QString(), loadEnglishString(IDS_SCAN_ACCOUNT_COMMENT), true, true});
    scanAccount.exists = true;
    messages.clear();
    open();
    typeSaveIn(folder("scans"));
    pressNext();
    // The second Next leaves the new-account page with the proposed account, which already exists,
    // and asks nothing.
    pressNext();
    EXPECT_TRUE(messages.shownTexts().isEmpty());
    EXPECT_EQ(confirmation(3, 2), QStringLiteral("Using the scanner account"));
    EXPECT_EQ(confirmation(7, 1), QStringLiteral("On"));
}

TEST_F(ScanFolderWizardTest, AccountFieldsAreCheckedOnNext)
{
    const struct
    {
        const char* description;
        QString loginName;
        QString password;
        QString confirmation;
        QString message;
    } cases[] = {
        {"a login name the device cannot print",
         QStringLiteral("J\u00fcrgen"),
         {},
         {},
         QStringLiteral("Invalid characters in Login Name.\nYou can only use alphanumeric(a-z A-Z 0-9) "
                        "characters and symbols.")},
        {"a password the device cannot print", QStringLiteral("bob"), QStringLiteral("p\u00e4ss"),
         QStringLiteral("p\u00e4ss"),
         QStringLiteral("Invalid characters in Login Password.\nYou can only use alphanumeric(a-z A-Z 0-9) "
                        "characters and symbols.")},
        {"a confirmation the device cannot print", QStringLiteral("bob"), QStringLiteral("pass"),
         QStringLiteral("p\u00e4ss"),
         QStringLiteral("Invalid characters in Login Password.\nYou can only use alphanumeric(a-z A-Z 0-9) "
                        "characters and symbols.")},
        {"two different passwords", QStringLiteral("bob"), QStringLiteral("one"), QStringLiteral("two"),
         QStringLiteral("Incorrect Login Password. \nPlease re-enter.")},
    };
    shareFolder(QStringLiteral("Docs"), folder("docs"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        messages.clear();
        open();
        // docs is shared, so Next leads to the page for folders shared already, which has no
        // Enable edit box.
        typeSaveIn(folder("docs"));
        pressNext();
        ASSERT_EQ(wizard->currentId(), kAccountPageId);
        EXPECT_EQ(page(kAccountPageId)->title(), QStringLiteral("Scanner Account Configuration"));
        EXPECT_EQ(child<QCheckBox>(*page(kAccountPageId), "enableEditBox"), nullptr);
        accountEdit("loginNameEdit")->setText(c.loginName);
        accountEdit("loginPasswordEdit")->setText(c.password);
        accountEdit("confirmPasswordEdit")->setText(c.confirmation);
        ASSERT_TRUE(nextEnabled());
        pressNext();
        // Each bad field is refused with one message on Next, and the wizard stays on the account
        // page.
        EXPECT_EQ(messages.shownTexts(), QStringList{c.message});
        EXPECT_EQ(wizard->currentId(), kAccountPageId);
    }
    // Login names follow the share-name rule and the length of an account name.
    for (const QString& refused : {QString(), QStringLiteral(" bob"), QStringLiteral("a,b")}) {
        accountEdit("loginNameEdit")->setText(refused);
        EXPECT_FALSE(nextEnabled()) << refused.toStdString();
    }
    EXPECT_EQ(accountEdit("loginNameEdit")->maxLength(), 20);
    EXPECT_EQ(accountEdit("loginPasswordEdit")->maxLength(), 32);
}

TEST_F(ScanFolderWizardTest, BackKeepsWhatWasTypedOnTheAccountPages)
{
    open();
    typeSaveIn(folder("scans"));
    pressNext();
    // Enable edit is ticked and an account typed. Back then Next must bring back the same state.
    click(box(kNewAccountPageId, "enableEditBox"));
    accountEdit("loginNameEdit")->setText(QStringLiteral("scanbox"));
    accountEdit("loginPasswordEdit")->setText(QStringLiteral("pw1"));
    accountEdit("confirmPasswordEdit")->setText(QStringLiteral("pw1"));
    pressBack();
    ASSERT_EQ(wizard->currentId(), kFolderPageId);
    pressNext();
    ASSERT_EQ(wizard->currentId(), kNewAccountPageId);
    EXPECT_TRUE(box(kNewAccountPageId, "enableEditBox")->isChecked());
    EXPECT_EQ(accountEdit("loginNameEdit")->text(), QStringLiteral("scanbox"));
    EXPECT_EQ(accountEdit("confirmPasswordEdit")->text(), QStringLiteral("pw1"));
    EXPECT_FALSE(accountEdit("loginNameEdit")->isReadOnly());

    // Clearing Enable edit brings the scanner account back, read-only.
    click(box(kNewAccountPageId, "enableEditBox"));
    EXPECT_EQ(accountEdit("loginNameEdit")->text(), scanAccount.loginName);
    EXPECT_TRUE(accountEdit("loginNameEdit")->isReadOnly());

    // With the wizard's own account planned, a new Save In Folder is shared whole.
    pressBack();
    // With the wizard's own account planned, the new folder is shared whole. The box stays ticked
    // and cannot be changed.
    typeSaveIn(folder("docs"));
    EXPECT_TRUE(folderBox("useNetworkFolderBox")->isChecked());
    EXPECT_FALSE(folderBox("useNetworkFolderBox")->isEnabled());

    // The other account page keeps its own memory.
    shareFolder(QStringLiteral("Scans"), folder("scans"));
    typeSaveIn(folder("scans"));
    pressNext();
    ASSERT_EQ(wizard->currentId(), kAccountPageId);
    EXPECT_TRUE(accountEdit("loginNameEdit")->text().isEmpty());
    accountEdit("loginNameEdit")->setText(QStringLiteral("alice"));
    pressBack();
    pressNext();
    EXPECT_EQ(accountEdit("loginNameEdit")->text(), QStringLiteral("alice"));
}

TEST_F(ScanFolderWizardTest, SecondRunProposesTheSameScannerAccount)
{
    open();
    typeSaveIn(folder("scans"));
    pressNext();
    const QString name = accountEdit("loginNameEdit")->text();
    const QString password = accountEdit("loginPasswordEdit")->text();
    // The first run is cancelled. The proposed account stays in scanAccount for the second run.
    wizard->reject();

    open();
    typeSaveIn(folder("docs"));
    pressNext();
    EXPECT_EQ(accountEdit("loginNameEdit")->text(), name);
    EXPECT_EQ(accountEdit("loginPasswordEdit")->text(), password);
}

TEST_F(ScanFolderWizardTest, CancelLeavesTheShareRecordAsItWas)
{
    share.serverId = 4;
    share.autoShared = 1;
    share.shareActive = 1;
    share.folder = QStringLiteral("/srv/old");
    share.shareName = QStringLiteral("OLD");
    // Snapshot of a record with earlier values. A cancelled run must leave every field as it was,
    // serverId included, which is checked separately.
    const CAdrShareData before = share;
    open();
    typeSaveIn(folder("scans"));
    pressNext();
    pressNext();
    wizard->reject();
    EXPECT_TRUE(share.IsEqual(&before));
    EXPECT_EQ(share.serverId, before.serverId);
}

TEST_F(ScanFolderWizardTest, HelpOpensThePageOfTheCurrentStep)
{
    shareFolder(QStringLiteral("Docs"), folder("docs"));
    const struct
    {
        const char* saveIn;
        int pages; // Next pressed this often
        const char* help;
    } cases[] = {
        {"scans", 0, "qrc:/help/1014.html"},
        {"scans", 1, "qrc:/help/1040.html"},
        {"docs", 1, "qrc:/help/1041.html"},
        {"scans", 2, "qrc:/help/1016.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.help);
        open();
        typeSaveIn(folder(c.saveIn));
        for (int i = 0; i < c.pages; ++i) {
            // The page for folders shared already needs a login name before Next is offered.
            if (wizard->currentId() == kAccountPageId) {
                accountEdit("loginNameEdit")->setText(QStringLiteral("alice"));
            }
            pressNext();
        }
        // The Help button and F1 lead to the same page.
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(byKey);
            if (byKey) {
                showActive(*wizard);
                QTest::keyClick(wizard.get(), Qt::Key_F1);
            } else {
                wizard->button(QWizard::HelpButton)->click();
            }
            HelpWindow* help = shownHelpWindow();
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(help->browser()->source(), QUrl(QLatin1String(c.help)));
            help->close();
            // Deletions queued by the closed window are delivered before the next lookup.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}
} // namespace
