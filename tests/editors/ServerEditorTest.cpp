// The server entry dialog driven through its controls: how it opens, the SMB/FTP switch and the
// default ports, the order of the checks on OK, the questions, what the entry and its share record
// hold afterwards, and keyboard use.
#include "document/ScanFolderUpkeep.h"
#include "editors/DlgAioServerMember.h"
#include "model/AdrData.h"
#include "model/AdrShareData.h"
#include "scanfolder/SharingOperations.h"
#include "support/HelpDriver.h"
#include "support/InMemorySharing.h"
#include "support/ScriptedMessageBox.h"
#include "support/WidgetDriver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWizard>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
const QString kPrintableRule =
    QStringLiteral("You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.");
const QString kSmbPortMessage =
    QStringLiteral("Please specify Port Number within the range from 139, 445 or 5000 to 65535 when you "
                   "specify Computer (SMB) for Server Type.");
const QString kFtpPortMessage =
    QStringLiteral("Please specify Port Number within the range from 21 or 5000 to 65535 when you specify "
                   "Server (FTP) for Server Type.");
const QString kPasswordMismatch = QStringLiteral("Invalid Login Password.\nPlease re-enter.");

// The six fields the wizard fills, in the order of the dialog.
const char* const kConnectionFields[] = {"serverNameEdit", "shareNameEdit",     "pathEdit",
                                         "loginNameEdit",  "loginPasswordEdit", "confirmPasswordEdit"};

// Stores a complete server in books. Every entry gets the same path, login name and password, so
// only the id, name, type, address, share name and port differ between the fixture's entries.
void putServer(CAdrData& books, quint16 id, const QString& name, quint16 type, const QString& address,
               const QString& share, quint16 port)
{
    CAdrMemberAioServer server;
    server.SetId(id);
    server.SetName(name);
    server.setServerType(type);
    server.setServerAddress(address);
    server.setShareName(share);
    server.setPath(QStringLiteral("scans/in"));
    server.setLoginName(QStringLiteral("scanner"));
    server.setLoginPassword(QStringLiteral("s3cret"));
    server.setPortNumber(port);
    books.PutServer(&server, nullptr);
}

// Each test gets its own address data, share record, scripted message box and in-memory computer.
// dialog is declared last, so it is destroyed before the books, entry and share it was built on.
class ServerEditorTest : public ::testing::Test
{
protected:
    // Short names for the two server types, used in the case tables and in the stored entries.
    static constexpr quint16 kSmb = CAdrMemberAioServer::kServerTypeSmb;
    static constexpr quint16 kFtp = CAdrMemberAioServer::kServerTypeFtp;

    // Five stored servers, each chosen for a port case. Entry 1 is SMB on 139 and entry 2 is FTP
    // on 21. Entry 3 is SMB on 445, entry 4 is SMB on 21, which is FTP's default, and entry 5 is
    // FTP on 6000. The FTP entries have no share name. Id 9 is never stored, so opening it gives a
    // new entry.
    ServerEditorTest()
    {
        putServer(books, 1, QStringLiteral("Office"), kSmb, QStringLiteral("pc1"), QStringLiteral("scan"),
                  139);
        putServer(books, 2, QStringLiteral("Archive"), kFtp, QStringLiteral("ftp.example"), {}, 21);
        putServer(books, 3, QStringLiteral("Direct"), kSmb, QStringLiteral("pc3"), QStringLiteral("scan"),
                  445);
        putServer(books, 4, QStringLiteral("Odd"), kSmb, QStringLiteral("pc4"), QStringLiteral("scan"), 21);
        putServer(books, 5, QStringLiteral("High"), kFtp, QStringLiteral("ftp.example"), {}, 6000);
    }

    // Opens the dialog on the stored server with the id, or on a new one (no name) with that id,
    // with the share record's serverId as given, and shows it as the active window. With
    // offerWizard the dialog gets the operations of the computer held in memory.
    void open(quint16 id, quint16 serverId = 0, bool offerWizard = false)
    {
        // For an unstored id, entry is overwritten from a blank member that has only the id set. A
        // loop that opens id 9 after another entry therefore starts with no name, which the
        // duplicate test's empty-name check relies on.
        if (books.GetServer(id, &entry, nullptr) != kAdrOk) {
            CAdrMemberAioServer fresh;
            fresh.SetId(id);
            entry.CopyFrom(&fresh);
        }
        // Reset on every open so that a serverId or folder from an earlier case cannot carry over.
        // A nonzero serverId is what makes the connection fields read-only, as the wizard-settings
        // test shows.
        share = CAdrShareData();
        share.serverId = serverId;
        // With an empty QuickSettingAccess the wizard button is disabled for every type, as the
        // first case of the wizard-button test expects.
        const QuickSettingAccess access =
            offerWizard ? QuickSettingAccess{&operations, &scanAccount} : QuickSettingAccess{};
        // The previous dialog, if any, is destroyed only after the new one is built, when the
        // unique_ptr takes the new one.
        dialog = std::make_unique<CDlgAioServerMember>(books, entry, share, access);
        showActive(*dialog);
    }

    // Lookups by objectName. A wrong name fails inside child rather than here.
    QLineEdit* edit(const char* name) const { return child<QLineEdit>(*dialog, name); }
    QCheckBox* box(const char* name) const { return child<QCheckBox>(*dialog, name); }
    QRadioButton* radio(const char* name) const { return child<QRadioButton>(*dialog, name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(*dialog, name); }
    // Returns an empty name when nothing has focus, so a lost focus shows up as a failed
    // comparison instead of a null dereference.
    QString focusName() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // A stored entry opens with idEdit disabled. Ticking specifyId makes the id editable, and it
    // is only clicked when cleared because a second click would clear it again.
    void typeId(const QString& text) const
    {
        if (!box("specifyId")->isChecked())
            click(box("specifyId"));
        edit("idEdit")->setText(text);
    }
    // Clears Use Default Port Number when it is ticked and types the port.
    void typePort(const QString& text) const
    {
        // Clicking toggles the box, so it is only clicked while ticked. Otherwise a port typed
        // earlier would be replaced by the default.
        if (box("useDefaultPort")->isChecked())
            click(box("useDefaultPort"));
        edit("portEdit")->setText(text);
    }
    // Sets both fields directly, so each test chooses whether the two agree.
    void setPasswords(const QString& password, const QString& confirmation) const
    {
        edit("loginPasswordEdit")->setText(password);
        edit("confirmPasswordEdit")->setText(confirmation);
    }
    // A real mouse click, so OK runs through the button's click handling as it would for a user.
    void pressOk() const { QTest::mouseClick(button("okButton"), Qt::LeftButton); }
    // A refused OK keeps the dialog visible. Requiring both hidden and Accepted keeps an earlier
    // result from passing as acceptance.
    bool accepted() const { return !dialog->isVisible() && dialog->result() == QDialog::Accepted; }

    // Records each message box shown and answers it from the queued answers. Tests clear it
    // between cases so that shownTexts holds only the current case.
    ScriptedMessageBox messages;
    InMemorySharing computer;
    // Built over computer, which is declared above it and so is constructed first.
    SharingOperations operations{computer};
    // Filled in by a finished wizard with the login name and password that it puts into the
    // dialog.
    ScanAccount scanAccount;
    // Holds the five stored servers. The dialog checks duplicates and overwrites against it.
    CAdrData books;
    CAdrMemberAioServer entry;
    CAdrShareData share;
    std::unique_ptr<CDlgAioServerMember> dialog;
};

TEST_F(ServerEditorTest, OpensWithTheEntrysTypeAndPortOrTheDefaultOne)
{
    // Each case gives the radio button, port text and box state expected after opening the entry
    // with that id.
    const struct
    {
        quint16 id;
        const char* type;
        const char* port;
        bool useDefault;
    } cases[] = {
        {9, "smbRadio", "139", true},  // a new entry
        {1, "smbRadio", "139", true},  //
        {3, "smbRadio", "445", false}, // not a default port: the box is cleared and 445 editable
        {4, "smbRadio", "139", true},  // 21 is a default port, but FTP's
        {2, "ftpRadio", "21", true},   //
        {5, "ftpRadio", "6000", false},
    };
    // Entries 4 and 5 show the rule. A port counts as default only when it is the default of the
    // entry's own type, and a non-default stored port is kept and left editable.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        open(c.id);
        EXPECT_TRUE(radio(c.type)->isChecked());
        EXPECT_EQ(edit("portEdit")->text(), QLatin1String(c.port));
        EXPECT_EQ(box("useDefaultPort")->isChecked(), c.useDefault);
        // The port edit is enabled exactly when Use Default Port Number is cleared.
        EXPECT_EQ(edit("portEdit")->isEnabled(), !c.useDefault);
        // Share Name is editable only for SMB, whether the entry is new or stored.
        EXPECT_EQ(edit("shareNameEdit")->isEnabled(), QLatin1String(c.type) == QLatin1String("smbRadio"));
    }
}

TEST_F(ServerEditorTest, OpensWithTheEntrysTextsAndMasksThePasswords)
{
    open(1);
    // The id is shown zero-padded to three digits, 1 to "001", which fits idEdit's maximum length
    // of 3.
    EXPECT_EQ(edit("idEdit")->text(), QStringLiteral("001"));
    EXPECT_FALSE(edit("idEdit")->isEnabled());
    EXPECT_EQ(edit("nameEdit")->text(), QStringLiteral("Office"));
    EXPECT_EQ(edit("serverNameEdit")->text(), QStringLiteral("pc1"));
    EXPECT_EQ(edit("shareNameEdit")->text(), QStringLiteral("scan"));
    EXPECT_EQ(edit("pathEdit")->text(), QStringLiteral("scans/in"));
    EXPECT_EQ(edit("loginNameEdit")->text(), QStringLiteral("scanner"));
    for (const char* field : {"loginPasswordEdit", "confirmPasswordEdit"}) {
        EXPECT_EQ(edit(field)->text(), QStringLiteral("s3cret")) << field;
        EXPECT_EQ(edit(field)->echoMode(), QLineEdit::Password) << field;
    }
    // With serverId 0 in the share record none of the connection fields is read-only, not even for
    // a stored entry.
    for (const char* field : kConnectionFields)
        EXPECT_FALSE(edit(field)->isReadOnly()) << field;
    // The title is "Server Address - <id> : <name>".
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Server Address - 001 : Office"));
    EXPECT_FALSE(dialog->windowIcon().isNull());
    // Moves the cursor to the end so that the typed "s" is appended. The title then follows the
    // name as it is typed.
    edit("nameEdit")->end(false);
    QTest::keyClicks(edit("nameEdit"), QStringLiteral("s"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Server Address - 001 : Offices"));
}

TEST_F(ServerEditorTest, FieldsTakeNoMoreThanTheRecordHolds)
{
    const struct
    {
        const char* field;
        int maxLength;
    } cases[] = {
        {"idEdit", 3},    {"nameEdit", 32},      {"serverNameEdit", 64},    {"shareNameEdit", 32},
        {"pathEdit", 96}, {"loginNameEdit", 97}, {"loginPasswordEdit", 32}, {"confirmPasswordEdit", 32},
        {"portEdit", 5},
    };
    open(1);
    for (const auto& c : cases)
        EXPECT_EQ(edit(c.field)->maxLength(), c.maxLength) << c.field;
    // Clears the box and empties the port, so the typed keys go into an empty, enabled field.
    typePort({});
    // Real key presses go through the field's input filtering: "5a0b00" loses the two letters and
    // leaves "5000".
    QTest::keyClicks(edit("portEdit"), QStringLiteral("5a0b00"));
    EXPECT_EQ(edit("portEdit")->text(), QStringLiteral("5000")) << "digits only";
}

TEST_F(ServerEditorTest, SwitchingTypeSetsItsDefaultPortAndDropsTheShareName)
{
    // A new entry starts as SMB on 139 with an editable share name.
    open(9);
    edit("shareNameEdit")->setText(QStringLiteral("typed"));
    // FTP puts its default 21 into the port and empties and disables Share Name.
    click(radio("ftpRadio"));
    EXPECT_EQ(edit("portEdit")->text(), QStringLiteral("21"));
    EXPECT_TRUE(edit("shareNameEdit")->text().isEmpty());
    EXPECT_FALSE(edit("shareNameEdit")->isEnabled());
    // Back on SMB the default 139 returns and Share Name is enabled again, but still empty.
    click(radio("smbRadio"));
    EXPECT_EQ(edit("portEdit")->text(), QStringLiteral("139"));
    EXPECT_TRUE(edit("shareNameEdit")->isEnabled());
    EXPECT_TRUE(edit("shareNameEdit")->text().isEmpty()) << "the share name typed before is gone";

    // A port of the user's own stays through both the switch and the box; ticking the box again
    // brings back the default.
    typePort(QStringLiteral("5000"));
    // typePort cleared the box, so the port is editable.
    EXPECT_TRUE(edit("portEdit")->isEnabled());
    // With the box cleared, the type switch leaves the typed 5000 alone instead of putting in
    // FTP's 21.
    click(radio("ftpRadio"));
    EXPECT_EQ(edit("portEdit")->text(), QStringLiteral("5000"));
    // Ticking the box puts in the default of the current type, FTP's 21, and locks the field.
    click(box("useDefaultPort"));
    EXPECT_EQ(edit("portEdit")->text(), QStringLiteral("21"));
    EXPECT_FALSE(edit("portEdit")->isEnabled());
    // Clearing the box again unlocks the field but keeps 21 until something else is typed.
    click(box("useDefaultPort"));
    EXPECT_EQ(edit("portEdit")->text(), QStringLiteral("21"));
    EXPECT_TRUE(edit("portEdit")->isEnabled());
}

TEST_F(ServerEditorTest, OkStopsAtTheFirstFailingRuleWithItsMessageAndFocus)
{
    // The accented letter fails every printable-characters rule, so e makes whichever field holds
    // it fail.
    const QString e = QStringLiteral("Caf\u00e9");
    // Every case but the last leaves the passwords different too: the confirmation is the last
    // rule, so its message shows only when every earlier rule passed.
    const struct
    {
        const char* type;
        const char* id;   // null: as opened
        const char* port; // null: the default port
        QString name;
        QString server;
        QString share;
        QString path;
        QString login;
        QString password;
        QString message;
        const char* focus; // the required-field message leaves it on OK
    } cases[] = {
        {"smbRadio",
         "",
         "",
         {},
         {},
         {},
         {},
         {},
         {},
         QStringLiteral("Fill in\n\nAddress ID\nName\nServer Name / IP Address\nShare Name\nPort Number"),
         "okButton"},
        {"ftpRadio",
         "",
         "",
         {},
         {},
         {},
         {},
         {},
         {},
         QStringLiteral("Fill in\n\nAddress ID\nName\nServer Name / IP Address\nPort Number"),
         "okButton"},
        {"smbRadio", "33", "1", e, QStringLiteral("my_server"), e, e, e, e,
         QStringLiteral(
             "The value of ID is illegal.\nPlease specify the number within the range from 1 to 32."),
         "idEdit"},
        {"smbRadio",
         "0",
         nullptr,
         QStringLiteral("X"),
         QStringLiteral("pc"),
         QStringLiteral("s"),
         {},
         {},
         {},
         QStringLiteral(
             "The value of ID is illegal.\nPlease specify the number within the range from 1 to 32."),
         "idEdit"},
        {"smbRadio", nullptr, "1", e, QStringLiteral("my_server"), e, e, e, e,
         QStringLiteral("Invalid characters in Name.\n") + kPrintableRule, "nameEdit"},
        {"smbRadio", nullptr, "1", QStringLiteral("X"), QStringLiteral("my_server"), e, e, e, e,
         QStringLiteral(
             "Invalid characters in Server Name / IP Address.\nYou can only use alphanumeric characters and "
             "symbols(- . :)."),
         "serverNameEdit"},
        {"smbRadio", nullptr, "1", QStringLiteral("X"), QStringLiteral("fe80::1"), e, e, e, e,
         QStringLiteral("Invalid characters in Share Name.\n") + kPrintableRule, "shareNameEdit"},
        {"smbRadio", nullptr, "1", QStringLiteral("X"), QStringLiteral("pc"), QStringLiteral("s"), e, e, e,
         QStringLiteral("Invalid characters in Path.\n") + kPrintableRule, "pathEdit"},
        {"ftpRadio",
         nullptr,
         "1",
         QStringLiteral("X"),
         QStringLiteral("pc"),
         {},
         {},
         e,
         e,
         QStringLiteral("Invalid characters in Login Name.\n") + kPrintableRule,
         "loginNameEdit"},
        {"ftpRadio",
         nullptr,
         "1",
         QStringLiteral("X"),
         QStringLiteral("pc"),
         {},
         {},
         {},
         e,
         QStringLiteral("Invalid characters in Login Password.\n") + kPrintableRule,
         "loginPasswordEdit"},
        {"ftpRadio",
         nullptr,
         "445",
         QStringLiteral("X"),
         QStringLiteral("pc"),
         {},
         {},
         {},
         {},
         kFtpPortMessage,
         "portEdit"},
        {"smbRadio",
         nullptr,
         "21",
         QStringLiteral("X"),
         QStringLiteral("pc"),
         QStringLiteral("s"),
         {},
         {},
         {},
         kSmbPortMessage,
         "portEdit"},
        {"smbRadio",
         nullptr,
         "4999",
         QStringLiteral("X"),
         QStringLiteral("pc"),
         QStringLiteral("s"),
         {},
         {},
         {},
         kSmbPortMessage,
         "portEdit"},
        {"ftpRadio",
         nullptr,
         "65536",
         QStringLiteral("X"),
         QStringLiteral("pc"),
         {},
         {},
         {},
         {},
         kFtpPortMessage,
         "portEdit"},
    };
    // The cases follow the order of the rules on OK. First come the required fields, then the id
    // range 1 to 32, then the characters of name, server, share, path, login and password, then
    // the port. The third case has an invalid name and port 1 yet gets only the ID message, which
    // shows that ID is checked before the rest.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Every case starts from the new entry 9. For the two empty cases, an empty id and port
        // make Address ID and Port Number appear among the required fields.
        open(9);
        // The type is chosen before anything else, because switching type resets the port and
        // empties the share name.
        click(radio(c.type));
        if (c.id)
            typeId(QString::fromLatin1(c.id));
        if (c.port)
            typePort(QString::fromLatin1(c.port));
        edit("nameEdit")->setText(c.name);
        edit("serverNameEdit")->setText(c.server);
        // With FTP, Share Name is disabled and stays empty. That is why the FTP required-field
        // message does not list it, and the login case never reaches a share rule.
        if (edit("shareNameEdit")->isEnabled())
            edit("shareNameEdit")->setText(c.share);
        edit("pathEdit")->setText(c.path);
        edit("loginNameEdit")->setText(c.login);
        setPasswords(c.password, QStringLiteral("different"));
        pressOk();
        // ASSERT: exactly one message, because OK stops at the first rule that fails.
        ASSERT_EQ(messages.shownTexts(), QStringList{c.message});
        EXPECT_EQ(messages.shownBoxes().first().buttons, MessageButtons::Ok);
        EXPECT_EQ(messages.shownBoxes().first().icon, MessageIcon::Warning);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(focusName(), QLatin1String(c.focus));
        // Every rule except the required-field one moves the focus to the failing field and
        // selects all of its text, ready to be overwritten.
        if (QLatin1String(c.focus) != QLatin1String("okButton")) {
            EXPECT_EQ(edit(c.focus)->selectedText(), edit(c.focus)->text());
        }
        // The dialog was opened on id 9, so any other id here would mean a rule had already
        // written the typed id.
        EXPECT_EQ(entry.GetId(), 9) << "nothing is written before every rule passed";
        messages.clear();
    }
}

TEST_F(ServerEditorTest, DifferentPasswordsAreRefusedWithThePasswordSelected)
{
    open(1);
    // The two passwords differ by one character, "o" against "0", so only the confirmation rule
    // fails.
    setPasswords(QStringLiteral("new-one"), QStringLiteral("new-0ne"));
    pressOk();
    ASSERT_EQ(messages.shownTexts(), QStringList{kPasswordMismatch});
    EXPECT_EQ(messages.shownBoxes().first().icon, MessageIcon::Warning);
    // The focus and selection go to the password field, not to its confirmation.
    EXPECT_EQ(focusName(), QStringLiteral("loginPasswordEdit"));
    EXPECT_EQ(edit("loginPasswordEdit")->selectedText(), QStringLiteral("new-one"));
    // A refused OK keeps the stored password, "s3cret".
    EXPECT_EQ(entry.getLoginPassword(), QStringLiteral("s3cret"));

    // The message names the rule only: no password reaches it.
    EXPECT_FALSE(messages.shownTexts().first().contains(QStringLiteral("new")));
    // Once the confirmation matches, the same OK is accepted and the new password is stored.
    edit("confirmPasswordEdit")->setText(QStringLiteral("new-one"));
    pressOk();
    ASSERT_TRUE(accepted());
    EXPECT_EQ(entry.getLoginPassword(), QStringLiteral("new-one"));
}

TEST_F(ServerEditorTest, ValidInputIsWrittenIntoTheEntryOnOk)
{
    const struct
    {
        const char* type;
        const char* port; // null: the default port
        QString share;
        QString path;
        QString login;
        QString password;
        quint16 storedType;
        quint16 storedPort;
    } cases[] = {
        {"smbRadio", "445", QStringLiteral("SCAN$"), QStringLiteral("a/b"), QStringLiteral("me"),
         QStringLiteral("pw"), kSmb, 445},
        {"smbRadio", nullptr, QStringLiteral("s"), {}, {}, {}, kSmb, 139},
        {"smbRadio", "65535", QStringLiteral("s"), {}, {}, {}, kSmb, 65535},
        // Path, login name and password may stay empty.
        {"ftpRadio", "5000", {}, {}, {}, {}, kFtp, 5000},
        {"ftpRadio", nullptr, {}, QStringLiteral("in"), QStringLiteral("me"), QStringLiteral("pw"), kFtp, 21},
    };
    for (const auto& c : cases) {
        // The trace shows the port, or the type when the default port is used.
        SCOPED_TRACE(c.port ? c.port : c.type);
        messages.clear();
        open(9);
        // 32 is the highest id the range rule accepts.
        typeId(QStringLiteral("32"));
        edit("nameEdit")->setText(QStringLiteral("New"));
        // The type is clicked before the share name is set, since switching type empties it.
        click(radio(c.type));
        edit("serverNameEdit")->setText(QStringLiteral("192.168.0.1"));
        edit("shareNameEdit")->setText(c.share);
        edit("pathEdit")->setText(c.path);
        edit("loginNameEdit")->setText(c.login);
        setPasswords(c.password, c.password);
        // The port is typed last, after the type switch that would otherwise reset it.
        if (c.port)
            typePort(QString::fromLatin1(c.port));
        pressOk();
        EXPECT_TRUE(messages.shownTexts().isEmpty());
        ASSERT_TRUE(accepted());
        EXPECT_EQ(entry.GetId(), 32);
        EXPECT_EQ(entry.GetName(), QStringLiteral("New"));
        EXPECT_EQ(entry.getServerType(), c.storedType);
        EXPECT_EQ(entry.getServerAddress(), QStringLiteral("192.168.0.1"));
        EXPECT_EQ(entry.getShareName(), c.share);
        EXPECT_EQ(entry.getPath(), c.path);
        EXPECT_EQ(entry.getLoginName(), c.login);
        EXPECT_EQ(entry.getLoginPassword(), c.password);
        // With the box ticked, the stored port is the default of the chosen type: 139 for SMB, 21
        // for FTP.
        EXPECT_EQ(entry.getPortNumber(), c.storedPort);
    }
}

TEST_F(ServerEditorTest, EntrySwitchedToFtpKeepsItsOldShareName)
{
    open(1);
    // The switch empties the share name field, yet the stored share name below is still "scan".
    click(radio("ftpRadio"));
    pressOk();
    ASSERT_TRUE(accepted());
    EXPECT_EQ(entry.getServerType(), kFtp);
    EXPECT_EQ(entry.getPortNumber(), 21);
    EXPECT_EQ(entry.getShareName(), QStringLiteral("scan"));
}

TEST_F(ServerEditorTest, WizardSettingsKeepTheConnectionFieldsAndFollowTheEntryOnOk)
{
    // serverId is 1 at opening for entry 1, as if its settings came from the wizard. The cases
    // check which share record serverId each change leaves behind.
    const struct
    {
        const char* what;
        quint16 serverIdAtOpening;
        std::function<void()> change;
        quint16 serverIdAfterOk;
    } cases[] = {
        {"unchanged", 1, [] {}, 1},
        {"new id", 1, [this] { typeId(QStringLiteral("7")); }, 7},
        {"name and port", 1,
         [this] {
             edit("nameEdit")->setText(QStringLiteral("Renamed"));
             typePort(QStringLiteral("445"));
         },
         1},
        // FTP empties the share name: the wizard's folder no longer belongs to the entry.
        {"switched to FTP", 1, [this] { click(radio("ftpRadio")); }, 0},
        {"no wizard settings", 0, [] {}, 0},
        {"no wizard settings, fields typed", 0,
         [this] { edit("pathEdit")->setText(QStringLiteral("elsewhere")); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(1, c.serverIdAtOpening);
        for (const char* field : kConnectionFields)
            EXPECT_EQ(edit(field)->isReadOnly(), c.serverIdAtOpening != 0) << field;
        // Each change uses only fields that stay editable: id, name, port and type.
        c.change();
        pressOk();
        ASSERT_TRUE(accepted());
        EXPECT_EQ(share.serverId, c.serverIdAfterOk);
    }

    // Read-only fields take no typing: switched to FTP and back, the emptied share name cannot be
    // typed again, so the entry cannot keep the wizard's folder under a name it no longer shows.
    open(1, 1);
    // A read-only field ignores the typed key and keeps "scans/in".
    QTest::keyClicks(edit("pathEdit"), QStringLiteral("x"));
    EXPECT_EQ(edit("pathEdit")->text(), QStringLiteral("scans/in"));
    click(radio("ftpRadio"));
    click(radio("smbRadio"));
    // The empty Share Name is still read-only, so the typed "scan" is dropped. OK then reports
    // only Share Name as missing.
    QTest::keyClicks(edit("shareNameEdit"), QStringLiteral("scan"));
    pressOk();
    EXPECT_EQ(messages.shownTexts(), QStringList{QStringLiteral("Fill in\n\nShare Name")});
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ServerEditorTest, WizardButtonIsOfferedForSmbWhereTheComputerAllowsIt)
{
    const struct
    {
        const char* description;
        bool offerWizard;
        bool guestOnly;
        bool sharesListable;
        bool enabled;
    } cases[] = {
        {"no operations given", false, false, true, false},
        {"a computer taking named logons", true, false, true, true},
        {"a computer taking guest logons only", true, true, true, false},
        {"shares that cannot be listed", true, false, false, false},
    };
    for (const auto& c : cases) {
        // Set before each open, because the button's state is decided from the computer the dialog
        // is given.
        computer.guestOnly = c.guestOnly;
        computer.sharesListable = c.sharesListable;
        // Covers a stored SMB entry (1), a stored FTP entry (2) and a new entry (9), which starts
        // as SMB.
        for (const quint16 id : {1, 2, 9}) {
            SCOPED_TRACE(::testing::Message() << c.description << ", entry " << id);
            open(id, 0, c.offerWizard);
            QPushButton* wizard = button("wizardButton");
            // Even where the computer allows it, the button is enabled only while SMB is chosen.
            EXPECT_EQ(wizard->isEnabled(), c.enabled && radio("smbRadio")->isChecked());
            click(radio("ftpRadio"));
            EXPECT_FALSE(wizard->isEnabled());
            click(radio("smbRadio"));
            // Returning to SMB brings back exactly the state the computer allows.
            EXPECT_EQ(wizard->isEnabled(), c.enabled);
        }
    }
}

TEST_F(ServerEditorTest, FinishedWizardFillsAndLocksTheConnectionFieldsForOk)
{
    // Gives the wizard an existing folder, which is removed when the test ends.
    QTemporaryDir scans;
    open(9, 0, true);
    edit("nameEdit")->setText(QStringLiteral("Scans"));
    // driveModal runs the first function, which opens the wizard as a modal dialog, and hands that
    // dialog to the second function.
    driveModal([&] { click(button("wizardButton")); },
               [&](QWidget& modal) {
                   auto* wizard = qobject_cast<QWizard*>(&modal);
                   ASSERT_NE(wizard, nullptr);
                   // The folder is set on the first page, then two Next clicks lead to Finish.
                   child<QLineEdit>(*wizard, "saveInFolderEdit")->setText(scans.path());
                   wizard->button(QWizard::NextButton)->click();
                   wizard->button(QWizard::NextButton)->click();
                   wizard->button(QWizard::FinishButton)->click();
               });
    EXPECT_TRUE(messages.shownTexts().isEmpty()) << "empty fields are cleared without a question";
    // The server name comes from the in-memory computer, not from anything typed.
    EXPECT_EQ(edit("serverNameEdit")->text(), QStringLiteral("OFFICE-PC"));
    // The share name is "SCAN_" followed by eight uppercase letters or digits and a final "$".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^SCAN_[A-Z0-9]{8}\\$$"))
                    .match(edit("shareNameEdit")->text())
                    .hasMatch());
    // The wizard empties the path, since the share already points at the chosen folder.
    EXPECT_TRUE(edit("pathEdit")->text().isEmpty());
    ASSERT_FALSE(scanAccount.loginName.isEmpty());
    EXPECT_EQ(edit("loginNameEdit")->text(), scanAccount.loginName);
    EXPECT_EQ(edit("loginPasswordEdit")->text(), scanAccount.loginPassword);
    EXPECT_EQ(edit("confirmPasswordEdit")->text(), scanAccount.loginPassword);
    // After the wizard every connection field is locked, so OK stores what the wizard chose.
    for (const char* field : kConnectionFields)
        EXPECT_TRUE(edit(field)->isReadOnly()) << field;
    // The chosen folder is kept in the share record, not in the entry.
    EXPECT_EQ(share.folder, scans.path());

    pressOk();
    ASSERT_TRUE(accepted());
    // OK attaches the share record to the entry's id, here 9.
    EXPECT_EQ(share.serverId, 9);
    EXPECT_EQ(entry.getServerAddress(), QStringLiteral("OFFICE-PC"));
    EXPECT_EQ(entry.getLoginName(), scanAccount.loginName);
    EXPECT_EQ(entry.getLoginPassword(), scanAccount.loginPassword);
}

TEST_F(ServerEditorTest, WizardOverTypedSettingsAsksFirstAndChangesNothingUnlessFinished)
{
    open(9, 0, true);
    // One typed connection field is enough to make the wizard ask before clearing.
    edit("loginNameEdit")->setText(QStringLiteral("someone"));
    const QString question =
        QStringLiteral("The settings that are already set will be cleared. Do you want to continue?");
    {
        // Counts the modal dialogs that open inside this scope and refuses them. With No, none
        // opens.
        ModalRefuser wizards;
        messages.queueAnswer(MessageAnswer::No);
        click(button("wizardButton"));
        EXPECT_EQ(wizards.refused(), 0) << "No starts no wizard";
    }
    ASSERT_EQ(messages.shownTexts(), QStringList{question});
    EXPECT_EQ(messages.shownBoxes().first().buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages.shownBoxes().first().icon, MessageIcon::Question);

    messages.clear();
    messages.queueAnswer(MessageAnswer::Yes);
    // Yes opens the wizard, which is then rejected without finishing.
    driveModal([&] { click(button("wizardButton")); },
               [](QWidget& wizard) { qobject_cast<QDialog*>(&wizard)->reject(); });
    EXPECT_EQ(messages.shownTexts(), QStringList{question});
    // A wizard closed without finishing changes no field and locks none.
    EXPECT_EQ(edit("loginNameEdit")->text(), QStringLiteral("someone"));
    for (const char* field : kConnectionFields)
        EXPECT_FALSE(edit(field)->isReadOnly()) << field;
}

TEST_F(ServerEditorTest, DuplicateNameAndServerAsksOnceAndNoKeepsTheDialogOpen)
{
    const QString question = QStringLiteral(
        "The same Name and Server Name / IP Address already exists.  Do you want to save them?");
    // Both answers are tried on a fresh new entry, each with its own queued answer.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        messages.clear();
        open(9);
        edit("nameEdit")->setText(QStringLiteral("Office"));
        edit("serverNameEdit")->setText(QStringLiteral("pc1"));
        // The share name differs from entry 1's, yet the question still comes, so only Name and
        // Server Name / IP Address are compared.
        edit("shareNameEdit")->setText(QStringLiteral("other"));
        messages.queueAnswer(answer);
        pressOk();
        ASSERT_EQ(messages.shownTexts(), QStringList{question});
        EXPECT_EQ(messages.shownBoxes().first().buttons, MessageButtons::YesNo);
        EXPECT_EQ(messages.shownBoxes().first().icon, MessageIcon::Question);
        EXPECT_EQ(accepted(), answer == MessageAnswer::Yes);
        // No keeps the dialog open and writes nothing, so the new entry's name stays empty.
        EXPECT_EQ(entry.GetName().isEmpty(), answer == MessageAnswer::No);
    }
    // Another server name is no duplicate, and the entry is no duplicate of what it was.
    messages.clear();
    open(9);
    edit("nameEdit")->setText(QStringLiteral("Office"));
    // The same name on another server is not a duplicate and is accepted silently.
    edit("serverNameEdit")->setText(QStringLiteral("pc2"));
    edit("shareNameEdit")->setText(QStringLiteral("s"));
    pressOk();
    EXPECT_TRUE(accepted());
    // An unchanged stored entry is compared with the others, not with its own stored record.
    open(1);
    pressOk();
    EXPECT_TRUE(accepted());
    EXPECT_TRUE(messages.shownTexts().isEmpty());
}

TEST_F(ServerEditorTest, MovingOntoAStoredIdAsksToOverwriteAndCancelLeavesTheEntry)
{
    const QString question = QStringLiteral("The specified ID already exists. Do you want to overwrite?");
    // Entry 2, whose share record already points at it.
    open(2, 2);
    typeId(QStringLiteral("1"));
    // Cancel on the overwrite question keeps the dialog open and saves nothing.
    messages.queueAnswer(MessageAnswer::Cancel);
    pressOk();
    ASSERT_EQ(messages.shownTexts(), QStringList{question});
    EXPECT_EQ(messages.shownBoxes().first().buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(dialog->isVisible());
    // Closing with the dialog's own Cancel button leaves the entry on id 2 and the share record on
    // 2.
    QTest::mouseClick(button("cancelButton"), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(entry.GetId(), 2);
    EXPECT_EQ(share.serverId, 2);

    messages.clear();
    open(2, 2);
    typeId(QStringLiteral("1"));
    // Ok on the question overwrites: the entry takes id 1 and the share record follows it.
    messages.queueAnswer(MessageAnswer::Ok);
    pressOk();
    ASSERT_TRUE(accepted());
    EXPECT_EQ(entry.GetId(), 1);
    EXPECT_EQ(share.serverId, 1);
}

TEST_F(ServerEditorTest, CancelLeavesEntryAndShareRecordUntouched)
{
    open(1, 1);
    // A copy of the entry as opened, compared after Escape.
    CAdrMemberAioServer before(entry);
    typeId(QStringLiteral("8"));
    edit("nameEdit")->setText(QStringLiteral("Changed"));
    click(radio("ftpRadio"));
    typePort(QStringLiteral("5001"));
    // Escape rejects the dialog after the id, name, type and port were all changed.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(entry.IsEqual(&before));
    EXPECT_EQ(share.serverId, 1);
}

TEST_F(ServerEditorTest, KeyboardAloneReachesEveryControlAndEnterIsOk)
{
    // Entry 3 opens with its non-default port 445 and the box cleared.
    open(3);
    EXPECT_EQ(focusName(), QStringLiteral("nameEdit")) << "typing starts in the name";
    EXPECT_EQ(tabOrder(*dialog).join(u' '),
              QStringLiteral("idEdit specifyId nameEdit smbRadio ftpRadio wizardButton serverNameEdit "
                             "shareNameEdit pathEdit loginNameEdit loginPasswordEdit confirmPasswordEdit "
                             "portEdit useDefaultPort okButton cancelButton helpButton"));
    // A mnemonic clicks its button as the mouse would, pressed and released a moment later.
    QTest::keyClick(dialog.get(), Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return box("specifyId")->isChecked(); }));
    const QList<QPair<Qt::Key, const char*>> mnemonics = {
        {Qt::Key_A, "idEdit"},         {Qt::Key_N, "nameEdit"},          {Qt::Key_S, "smbRadio"},
        {Qt::Key_I, "serverNameEdit"}, {Qt::Key_R, "shareNameEdit"},     {Qt::Key_P, "pathEdit"},
        {Qt::Key_L, "loginNameEdit"},  {Qt::Key_D, "loginPasswordEdit"}, {Qt::Key_F, "confirmPasswordEdit"},
        {Qt::Key_T, "portEdit"},
    };
    // Each Alt key moves the focus to its field and changes nothing else.
    for (const auto& [key, field] : mnemonics) {
        QTest::keyClick(dialog.get(), key, Qt::AltModifier);
        EXPECT_EQ(focusName(), QLatin1String(field));
    }
    // Alt+V checks FTP with a delayed click, so the wait below is needed.
    QTest::keyClick(dialog.get(), Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return radio("ftpRadio")->isChecked(); }));
    EXPECT_TRUE(radio("smbRadio")->isEnabled());
    // The type label now leads to the type chosen, without changing it.
    QTest::keyClick(dialog.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(focusName(), QStringLiteral("ftpRadio"));
    // Alt+U ticks the box, which puts in FTP's default 21.
    QTest::keyClick(dialog.get(), Qt::Key_U, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return box("useDefaultPort")->isChecked(); }));
    EXPECT_EQ(edit("portEdit")->text(), QStringLiteral("21"));
    // Alt+M checks SMB, and with the box ticked the port becomes 139.
    QTest::keyClick(dialog.get(), Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return radio("smbRadio")->isChecked(); }));
    EXPECT_EQ(edit("portEdit")->text(), QStringLiteral("139"));
    // The switch to FTP and back emptied the stored share name, so it is typed again before OK.
    edit("shareNameEdit")->setFocus();
    QTest::keyClicks(edit("shareNameEdit"), QStringLiteral("scan"));
    // Return in a line edit triggers OK, and with the box ticked the stored port is SMB's default.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(accepted());
    EXPECT_EQ(entry.getPortNumber(), 139);
}

TEST_F(ServerEditorTest, HelpOpensTheServerAddressPage)
{
    open(1);
    QTest::mouseClick(button("helpButton"), Qt::LeftButton);
    HelpWindow* help = shownHelpWindow();
    ASSERT_NE(help, nullptr);
    // The help button opens the page that belongs to this dialog, with its matching title.
    EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/1004.html")));
    EXPECT_EQ(help->browser()->documentTitle(), QStringLiteral("Server Address"));
    help->close();
    // Deletes any objects still queued for deferred deletion, so none of them outlive this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace
