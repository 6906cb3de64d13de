// The entry and group dialogs of the printer's fax and e-mail books, driven through their
// controls: the order of the checks on OK, the questions, captions, the Specify box, the lists and
// what the record holds afterwards.
#include "app/DlgListCtrl.h"
#include "app/HelpWindow.h"
#include "editors/DlgAioEmailEditGroup.h"
#include "editors/DlgAioEmailMember.h"
#include "editors/DlgAioFaxEditGroup.h"
#include "editors/DlgAioFaxMember.h"
#include "editors/GroupConfirmation.h"
#include "editors/MemberList.h"
#include "exchange/DeviceBookRead.h"
#include "model/AdrData.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/DeviceTestSupport.h"
#include "support/ScriptedMessageBox.h"
#include "support/WidgetDriver.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
// Drives the printer's fax and e-mail entry and group dialogs through their child widgets, found
// by object name, and checks what they show and what they write back. The fixture fills an
// in-memory book with two entries and two groups of each kind. It also swaps the group
// confirmation hook for one that asks through the scripted message boxes, and puts the old hook
// back on teardown. Each test calls open(), which loads the stored record or a new one with the
// given id into the fixture member that the dialog edits. It then sets fields, queues answers
// before pressing OK, and checks the boxes shown, focus, acceptance and the record. Loops call
// freshMessages between cases so that shownTexts holds only the current case's boxes.
enum class Editor { FaxEntry, FaxGroup, MailEntry, MailGroup };

// Mail entries are keyed by their address and fax entries by their phone number. Every caller
// checks isGroup first or passes an entry kind, so the fallback is never used for a group.
const char* keyFieldOf(Editor editor)
{
    return editor == Editor::MailEntry ? "mailAddressEdit" : "phoneNumberEdit";
}

// Groups have no key field, so callers skip it for them, and they are opened at smaller ids
// because their id ranges end at 6 and 10.
bool isGroup(Editor editor)
{
    return editor == Editor::FaxGroup || editor == Editor::MailGroup;
}

// Second line of the invalid-name warning, shared by the entry and the group dialogs.
const QString kPrintableRule =
    QStringLiteral("You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.");

// The id range warning. The tables expect a maximum of 200 for fax entries, 100 for mail entries,
// 6 for fax groups and 10 for mail groups, so rangeMessage(6) ends with "from 1 to 6.".
QString rangeMessage(int maximum)
{
    return QStringLiteral(
               "The value of ID is illegal.\nPlease specify the number within the range from 1 to %1.")
        .arg(maximum);
}

// Builds an entry with the id and name and stores it in the book. The if constexpr picks the phone
// number or the mail address setter at compile time, so the setter of the other type is never
// instantiated.
template <class Item> void put(CAdrData& books, quint16 id, const QString& name, const QString& key = {})
{
    Item item;
    item.SetId(id);
    item.SetName(name);
    if constexpr (std::is_same_v<Item, CAdrMemberAioFax>)
        item.setPhoneNumber(key);
    if constexpr (std::is_same_v<Item, CAdrMemberAioEmail>)
        item.setMailAddress(key);
    books.Put(&item);
}

// Stores a group with the id, name and member ids in the book. An empty list gives a group without
// members, as Board is.
template <class Group>
void putGroup(CAdrData& books, quint16 id, const QString& name, const QList<quint16>& members)
{
    Group group;
    group.SetId(id);
    group.SetName(name);
    for (const quint16 member : members)
        group.AddMember(member);
    books.Put(&group);
}

class FaxMailEditorsTest : public ::testing::Test
{
protected:
    FaxMailEditorsTest()
    {
        // Bob (fax 2) belongs to both fax groups, Sales and Admin, which the list tests rely on.
        // Mail group 2, Board, has no members, which triggers the no-members question.
        put<CAdrMemberAioFax>(books, 1, QStringLiteral("Alice"), QStringLiteral("123"));
        put<CAdrMemberAioFax>(books, 2, QStringLiteral("Bob"), QStringLiteral("456"));
        putGroup<CAdrGroupAioFax>(books, 1, QStringLiteral("Sales"), {1, 2});
        putGroup<CAdrGroupAioFax>(books, 2, QStringLiteral("Admin"), {2});
        put<CAdrMemberAioEmail>(books, 1, QStringLiteral("Carol"), QStringLiteral("carol@example.com"));
        put<CAdrMemberAioEmail>(books, 2, QStringLiteral("Dave"), QStringLiteral("dave@example.com"));
        putGroup<CAdrGroupAioEmail>(books, 1, QStringLiteral("Team"), {1, 2});
        putGroup<CAdrGroupAioEmail>(books, 2, QStringLiteral("Board"), {});
        // "Confirm" answers through the scripted message boxes, with its two lines as the text.
        m_previousConfirmation = setGroupConfirmationDialog([](const GroupConfirmation& asked, QWidget*) {
            // For a group named "Renamed" with two members the text becomes "Confirm members of
            // Renamed and press OK to save.\nThere are 2 entries.". The hook returns true only
            // when the queued answer is Ok.
            const QString text =
                formatResource(loadString(IDS_CONFIRM_MEMBERS), {asked.groupName}) + u'\n'
                + formatResource(loadString(IDS_THERE_ARE_ENTRIES), {QString::number(asked.members.size())});
            return ShowMessageBox(text, MessageButtons::OkCancel, MessageIcon::Information)
                   == MessageAnswer::Ok;
        });
    }
    // Restores the hook that was in place before, so the scripted one does not outlive this
    // fixture.
    ~FaxMailEditorsTest() override { setGroupConfirmationDialog(m_previousConfirmation); }

    // Opens the dialog on the stored item with the id, or on a new one with that id when none is
    // stored, and shows it as the active window.
    void open(Editor editor, quint16 id)
    {
        // Each case loads the matching fixture record and builds its dialog on the book and that
        // record. Assigning to dialog destroys the dialog opened before it.
        switch (editor) {
        case Editor::FaxEntry:
            prepare(fax, id);
            dialog = std::make_unique<CDlgAioFaxMember>(books, fax);
            break;
        case Editor::FaxGroup:
            prepare(faxGroup, id);
            dialog = std::make_unique<CDlgAioFaxEditGroup>(books, faxGroup);
            break;
        case Editor::MailEntry:
            prepare(mail, id);
            dialog = std::make_unique<CDlgAioEmailMember>(books, mail);
            break;
        case Editor::MailGroup:
            prepare(mailGroup, id);
            dialog = std::make_unique<CDlgAioEmailEditGroup>(books, mailGroup);
            break;
        }
        // The dialog must be the active window for focus, mnemonics and key clicks to reach it.
        showActive(*dialog);
    }

    // When the book has no item with this id, only the id is set. The validation tests use this to
    // open at ids the book lacks (50 or 5).
    template <class Item> void prepare(Item& item, quint16 id)
    {
        if (books.Get(id, &item) != kAdrOk)
            item.SetId(id);
    }

    // Reads the id currently held by the edited record, which the dialog changes only on accept.
    // The final return is reached only for a value outside the enum.
    quint16 recordId(Editor editor) const
    {
        switch (editor) {
        case Editor::FaxEntry:
            return fax.GetId();
        case Editor::FaxGroup:
            return faxGroup.GetId();
        case Editor::MailEntry:
            return mail.GetId();
        case Editor::MailGroup:
            return mailGroup.GetId();
        }
        return 0;
    }

    // Looks up the dialog's widgets by object name; these names are the ones the tab-order and
    // mnemonic tables expect.
    QLineEdit* edit(const char* name) const { return child<QLineEdit>(*dialog, name); }
    QCheckBox* specifyId() const { return child<QCheckBox>(*dialog, "specifyId"); }
    CMemberList* list() const { return child<CMemberList>(*dialog, "memberList"); }
    QPushButton* button(const char* name) const { return child<QPushButton>(*dialog, name); }
    // Returns an empty name when no widget has focus.
    QString focusName() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // The id field stays disabled until Specify is ticked, so the box is ticked first. An already
    // ticked box is left alone, because unticking restores the initial id.
    void typeId(const QString& text) const
    {
        if (!specifyId()->isChecked())
            click(specifyId());
        edit("idEdit")->setText(text);
    }
    // Clicks with the mouse, so OK runs through the same path as a user's click.
    void pressOk() const { QTest::mouseClick(button("okButton"), Qt::LeftButton); }
    void runMembership(const std::function<void(QWidget&)>& choose, const char* closeWith);
    // Both conditions are needed: a dialog that stays open after a refused question has not been
    // accepted, even though it is still open.
    bool accepted() const { return !dialog->isVisible() && dialog->result() == QDialog::Accepted; }

    // Lists the names in the order items() gives them, which the header tests show follows the
    // current sort.
    static QStringList namesOf(const CMemberList* list)
    {
        QStringList names;
        for (const IdMember& item : list->items())
            names.append(item.name);
        return names;
    }
    // Clicks the middle of the section in the header's viewport coordinates.
    // sectionViewportPosition takes any scrolling into account.
    void clickHeader(int section) const
    {
        QHeaderView* header = list()->header();
        const QPoint centre(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    }

    // Forgets the boxes shown so far and the answers not given.
    void freshMessages()
    {
        // The old script is destroyed before the new one is made, so the two never exist at once.
        messages.reset();
        messages = std::make_unique<ScriptedMessageBox>();
    }

    // Made together with the fixture, so boxes shown by the first open of a test are captured too.
    std::unique_ptr<ScriptedMessageBox> messages = std::make_unique<ScriptedMessageBox>();
    CAdrData books;
    CAdrMemberAioFax fax;
    CAdrGroupAioFax faxGroup;
    CAdrMemberAioEmail mail;
    CAdrGroupAioEmail mailGroup;
    // Held as the common base type, so tests cast it to CDlgAioFaxMember when they need
    // GetGroupIds.
    std::unique_ptr<CPrinterItemDialog> dialog;
    GroupConfirmationDialog m_previousConfirmation;
};

TEST_F(FaxMailEditorsTest, OkStopsAtTheFirstFailingRuleWithItsMessageAndFocus)
{
    // A non-ASCII name, which breaks the printable-character rule for names.
    const QString e = QStringLiteral("Caf\u00e9");
    // The rows follow the order of the checks: required fields, then the id range, then the name's
    // characters, then the key's characters. Each row fails at one step; in several rows a later
    // field is also invalid, which shows that the earlier check stops OK first. All empty fields
    // are listed together in a single "Fill in" message.
    const struct
    {
        Editor editor;
        const char* id; // null: as opened
        QString name;
        QString key;
        QString message;
        const char* focus; // the required-field message leaves it on OK
    } cases[] = {
        {Editor::FaxEntry, nullptr, {}, {}, QStringLiteral("Fill in\n\nName\nPhone Number"), "okButton"},
        {Editor::FaxEntry, "", QStringLiteral("X"), QStringLiteral("1"),
         QStringLiteral("Fill in\n\nSpeed Dial Number"), "okButton"},
        {Editor::FaxEntry, "0", e, QStringLiteral("1"), rangeMessage(200), "idEdit"},
        {Editor::FaxEntry, "000", QStringLiteral("X"), QStringLiteral("1"), rangeMessage(200), "idEdit"},
        {Editor::FaxEntry, "201", QStringLiteral("X"), QStringLiteral("1"), rangeMessage(200), "idEdit"},
        {Editor::FaxEntry, nullptr, e, QStringLiteral("+81-3"),
         QStringLiteral("Invalid characters in Name.\n") + kPrintableRule, "nameEdit"},
        {Editor::FaxEntry, nullptr, QStringLiteral("X"), QStringLiteral("+81-3"),
         QStringLiteral("Invalid characters in Phone Number.\nYou can only use numeric characters(0-9) and "
                        "symbols(* # : = -)."),
         "phoneNumberEdit"},
        {Editor::MailEntry,
         "",
         {},
         {},
         QStringLiteral("Fill in\n\nAddress ID\nName\nEMail Address"),
         "okButton"},
        {Editor::MailEntry, "101", QStringLiteral("X"), QStringLiteral("x"), rangeMessage(100), "idEdit"},
        {Editor::MailEntry, nullptr, e, QStringLiteral("x"),
         QStringLiteral("Invalid characters in Name.\n") + kPrintableRule, "nameEdit"},
        {Editor::MailEntry, nullptr, QStringLiteral("X"), QStringLiteral("a..b@c"),
         QStringLiteral(
             "Invalid characters in EMail Address.\nYou can only use alphanumeric characters(a-z A-Z 0-9) "
             "and symbols(@ . ! # $ % & ' * + - / = ? ^ _ ` { | } ~)."),
         "mailAddressEdit"},
        {Editor::FaxGroup, "", {}, {}, QStringLiteral("Fill in\n\nGroup ID\nGroup Name"), "okButton"},
        {Editor::FaxGroup, "7", e, {}, rangeMessage(6), "idEdit"},
        {Editor::FaxGroup,
         nullptr,
         e,
         {},
         QStringLiteral("Invalid characters in Group Name.\n") + kPrintableRule,
         "nameEdit"},
        {Editor::MailGroup, "11", QStringLiteral("X"), {}, rangeMessage(10), "idEdit"},
        {Editor::MailGroup,
         nullptr,
         e,
         {},
         QStringLiteral("Invalid characters in Group Name.\n") + kPrintableRule,
         "nameEdit"},
    };
    // Ids 50 and 5 lie inside every range and are absent from the book, so the id passes unless a
    // row types one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        open(c.editor, isGroup(c.editor) ? 5 : 50);
        if (c.id)
            typeId(QString::fromLatin1(c.id));
        edit("nameEdit")->setText(c.name);
        if (!isGroup(c.editor))
            edit(keyFieldOf(c.editor))->setText(c.key);
        pressOk();
        // Exactly one box per OK shows that the checks stop at the first failing rule.
        ASSERT_EQ(messages->shownTexts(), QStringList{c.message});
        EXPECT_EQ(messages->shownBoxes().first().icon, MessageIcon::Warning);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(focusName(), QLatin1String(c.focus));
        // A field that fails keeps focus with its whole text selected, so typing replaces it.
        if (QLatin1String(c.focus) != QLatin1String("okButton")) {
            EXPECT_EQ(edit(c.focus)->selectedText(), edit(c.focus)->text());
        }
        // Clears the shown boxes so the next row's list starts empty.
        freshMessages();
    }
}

TEST_F(FaxMailEditorsTest, ValidInputIsWrittenIntoTheRecordOnOk)
{
    // Each row puts an id at or near the top of its range, and the book has no record with that
    // id. The rows also include a name of blanks and a mail address without '@', both of which are
    // accepted.
    const struct
    {
        Editor editor;
        const char* id;
        QString name;
        QString key;
    } cases[] = {
        {Editor::FaxEntry, "200", QStringLiteral("   "), QStringLiteral("*123#")},
        {Editor::MailEntry, "100", QStringLiteral("Erin"), QStringLiteral("user")},
        {Editor::MailEntry, "9", QStringLiteral("Erin"), QStringLiteral("a_b+c@x-y.z")},
        {Editor::FaxGroup, "6", QStringLiteral("Night"), {}},
        {Editor::MailGroup, "10", QStringLiteral("Night"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString() + c.id);
        freshMessages();
        // Id 3 is not stored, so these are new records and no overwrite question comes up.
        open(c.editor, 3);
        typeId(QString::fromLatin1(c.id));
        edit("nameEdit")->setText(c.name);
        if (!isGroup(c.editor))
            edit(keyFieldOf(c.editor))->setText(c.key);
        // Entry rows leave this answer unused; the next freshMessages drops it.
        messages->queueAnswer(MessageAnswer::Ok); // a new group without members is confirmed
        pressOk();
        ASSERT_TRUE(accepted());
        // Turns the typed id into a number to compare with the record, e.g. "200" gives 200.
        const quint16 id = QString::fromLatin1(c.id).toUShort();
        switch (c.editor) {
        case Editor::FaxEntry:
            EXPECT_EQ(fax.GetId(), id);
            EXPECT_EQ(fax.GetName(), c.name);
            EXPECT_EQ(fax.getPhoneNumber(), c.key);
            break;
        case Editor::MailEntry:
            EXPECT_EQ(mail.GetId(), id);
            EXPECT_EQ(mail.GetName(), c.name);
            EXPECT_EQ(mail.getMailAddress(), c.key);
            break;
        case Editor::FaxGroup:
            EXPECT_EQ(faxGroup.GetId(), id);
            EXPECT_EQ(faxGroup.GetName(), c.name);
            break;
        case Editor::MailGroup:
            EXPECT_EQ(mailGroup.GetId(), id);
            EXPECT_EQ(mailGroup.GetName(), c.name);
            break;
        }
    }
}

// The simulator's demo book holds only what the device takes: every entry and group of it is
// confirmed unchanged in its editor, without a word.
TEST_F(FaxMailEditorsTest, EveryRecordOfTheDemoDeviceIsConfirmedUnchanged)
{
    DeviceSimulator device;
    ASSERT_TRUE(startSimulator(device, {QStringLiteral("--demo")}));
    // Points the library at the simulator so readBookAt talks to it; -1 reads the whole book into
    // the fixture's book.
    ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(device.port(), 60000));
    const quint32 read = readBookAt(device.address(), -1, books);
    // The ports are reset before the result is asserted, so a failed read still leaves them
    // restored when the ASSERT returns early.
    Abif_SetDevicePorts(80, 60000);
    ASSERT_EQ(quint32(ABIF_OK), read);
    const struct
    {
        Editor editor;
        QList<quint16> ids;
    } demo[] = {
        {Editor::FaxEntry, {1, 2, 3, 4, 5, 6, 10, 11}},
        {Editor::FaxGroup, {1, 2}},
        {Editor::MailEntry, {1, 2, 3, 4, 5}},
        {Editor::MailGroup, {1, 2}},
    };
    for (const auto& kind : demo) {
        for (const quint16 id : kind.ids) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(kind.editor) << " " << id);
            freshMessages();
            open(kind.editor, id);
            ASSERT_EQ(id, recordId(kind.editor)) << "held by the demo book";
            pressOk();
            // OK on an unchanged demo record shows no box at all: there is no invalid character,
            // no duplicate, no overwrite, and no group confirmation.
            EXPECT_TRUE(accepted());
            EXPECT_TRUE(messages->shownTexts().isEmpty()) << messages->shownTexts().join(u'|').toStdString();
        }
    }
}

TEST_F(FaxMailEditorsTest, CaptionsFollowTheTyping)
{
    const struct
    {
        Editor editor;
        const char* typed;
        const char* caption;
    } cases[] = {
        {Editor::FaxEntry, "Of", "Speed Dial - 012 : Of"},
        {Editor::FaxGroup, "Of", "Group Dial - 012 : Of"},
        {Editor::MailEntry, "Office", "EMail Address - 012 : Office"},
        {Editor::MailGroup, "Office", "Group Address - 012 : Office"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // The caption shows the id padded to three digits, so entry 12 appears as "012".
        open(c.editor, isGroup(c.editor) ? 4 : 12);
        QTest::keyClicks(edit("nameEdit"), QString::fromLatin1(c.typed));
        // Groups are opened at 4 and then given 12, which shows the caption also follows the id
        // field.
        if (isGroup(c.editor)) {
            typeId({});
            QTest::keyClicks(edit("idEdit"), QStringLiteral("12"));
        }
        EXPECT_EQ(dialog->windowTitle(), QLatin1String(c.caption));
    }
    open(Editor::FaxEntry, 12);
    QTest::keyClicks(edit("nameEdit"), QStringLiteral("O"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Speed Dial - 012 : O"));
    // Clearing the id shows it as 000 in the caption.
    typeId({});
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Speed Dial - 000 : O"));
}

TEST_F(FaxMailEditorsTest, SpecifyIdBoxEnablesTheIdAndRestoresTheInitialOne)
{
    for (const Editor editor : {Editor::FaxEntry, Editor::FaxGroup, Editor::MailEntry, Editor::MailGroup}) {
        // The id starts as "005", padded and disabled. Ticking Specify enables it, the field
        // refuses the letter, and unticking puts back the id the dialog opened with.
        open(editor, 5);
        QLineEdit* id = edit("idEdit");
        EXPECT_EQ(id->text(), QStringLiteral("005"));
        EXPECT_FALSE(id->isEnabled());
        click(specifyId());
        EXPECT_TRUE(id->isEnabled());
        id->clear();
        QTest::keyClicks(id, QStringLiteral("1x2")); // digits only
        EXPECT_EQ(id->text(), QStringLiteral("12"));
        click(specifyId());
        EXPECT_EQ(id->text(), QStringLiteral("005"));
        EXPECT_FALSE(id->isEnabled());
    }
}

TEST_F(FaxMailEditorsTest, FieldsTakeNoMoreThanTheRecordsHold)
{
    const struct
    {
        Editor editor;
        const char* field;
        int maxLength;
    } cases[] = {
        {Editor::FaxEntry, "idEdit", 3},
        {Editor::FaxEntry, "nameEdit", 32},
        {Editor::FaxEntry, "phoneNumberEdit", 50},
        {Editor::MailEntry, "nameEdit", 32},
        {Editor::MailEntry, "mailAddressEdit", 64},
        {Editor::FaxGroup, "nameEdit", 32},
        {Editor::MailGroup, "idEdit", 3},
        {Editor::MailGroup, "nameEdit", 32},
    };
    // Id 3 exists in no book, so each dialog opens on a new record; the limits do not depend on
    // the record.
    for (const auto& c : cases) {
        open(c.editor, 3);
        EXPECT_EQ(edit(c.field)->maxLength(), c.maxLength) << c.field;
    }
}

TEST_F(FaxMailEditorsTest, DuplicateNameAndKeyAsksOnceAndNoKeepsTheDialogOpen)
{
    const struct
    {
        Editor editor;
        QString name;
        QString key;
        QString question;
    } cases[] = {
        {Editor::FaxEntry, QStringLiteral("Alice"), QStringLiteral("123"),
         QStringLiteral("The same Name and Phone Number already exists.  Do you want to save them?")},
        {Editor::MailEntry, QStringLiteral("Carol"), QStringLiteral("carol@example.com"),
         QStringLiteral("The same Name and EMail Address already exists.  Do you want to save them?")},
    };
    for (const auto& c : cases) {
        for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            freshMessages();
            // Id 9 is absent, so the only question is the duplicate one. It is asked once with
            // Yes/No, and only Yes accepts.
            open(c.editor, 9);
            edit("nameEdit")->setText(c.name);
            edit(keyFieldOf(c.editor))->setText(c.key);
            messages->queueAnswer(answer);
            pressOk();
            ASSERT_EQ(messages->shownTexts(), QStringList{c.question});
            EXPECT_EQ(messages->shownBoxes().first().buttons, MessageButtons::YesNo);
            EXPECT_EQ(messages->shownBoxes().first().icon, MessageIcon::Question);
            EXPECT_EQ(accepted(), answer == MessageAnswer::Yes);
        }
        // The entry itself is no duplicate of what it was.
        freshMessages();
        // Opening stored entry 1 unchanged compares it with itself, which counts as no duplicate.
        open(c.editor, 1);
        pressOk();
        EXPECT_TRUE(messages->shownTexts().isEmpty());
        EXPECT_TRUE(accepted());
    }
}

TEST_F(FaxMailEditorsTest, MovingOntoAStoredIdAsksToOverwriteAndCancelLeavesTheRecord)
{
    const QString question = QStringLiteral("The specified ID already exists. Do you want to overwrite?");
    for (const Editor editor : {Editor::FaxEntry, Editor::FaxGroup, Editor::MailEntry, Editor::MailGroup}) {
        SCOPED_TRACE(int(editor));
        freshMessages();
        // Id 1 is stored in every book, so moving record 2 onto it asks before overwriting.
        open(editor, 2);
        typeId(QStringLiteral("1"));
        messages->queueAnswer(MessageAnswer::Cancel);
        pressOk();
        ASSERT_EQ(messages->shownTexts(), QStringList{question});
        EXPECT_EQ(messages->shownBoxes().first().buttons, MessageButtons::OkCancel);
        EXPECT_TRUE(dialog->isVisible());
        // After Cancel on the question the dialog is still open; its own Cancel rejects it, and
        // the record keeps id 2.
        QTest::mouseClick(button("cancelButton"), Qt::LeftButton);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(recordId(editor), 2);

        freshMessages();
        open(editor, 2);
        typeId(QStringLiteral("1"));
        messages->queueAnswer(MessageAnswer::Ok);
        // For the groups a second box follows; fax group 2 has a member and mail group 2 has none,
        // so each gets its own text.
        messages->queueAnswer(MessageAnswer::Ok); // the groups' member confirmation
        pressOk();
        // Only the first box is checked, because entries show one box and groups two.
        EXPECT_EQ(messages->shownTexts().first(), question);
        EXPECT_TRUE(accepted());
        EXPECT_EQ(recordId(editor), 1);

        // Unchanged, the id is the item's own: no question.
        freshMessages();
        open(editor, 2);
        pressOk();
        EXPECT_TRUE(messages->shownTexts().isEmpty());
        EXPECT_TRUE(accepted());
    }
}

TEST_F(FaxMailEditorsTest, EntryListsTheGroupsItBelongsToAndReturnsThemAfterOk)
{
    // Bob is opened, so his two groups are listed in id order with ids shown as three digits.
    open(Editor::FaxEntry, 2);
    EXPECT_EQ(list()->ids(), (QList<quint16>{1, 2}));
    EXPECT_EQ(namesOf(list()), (QStringList{QStringLiteral("Sales"), QStringLiteral("Admin")}));
    EXPECT_EQ(list()->topLevelItem(0)->text(0), QStringLiteral("001"));
    edit("phoneNumberEdit")->setText(QStringLiteral("999"));
    pressOk();
    ASSERT_TRUE(accepted());
    EXPECT_EQ(fax.getPhoneNumber(), QStringLiteral("999"));
    EXPECT_EQ(fax.GetName(), QStringLiteral("Bob"));
    // The record keeps Bob's name and group ids, and only the edited phone number changes.
    EXPECT_EQ(static_cast<CDlgAioFaxMember*>(dialog.get())->GetGroupIds(), (QList<quint16>{1, 2}));

    // A new entry that merely reuses the id of a stored one under another name belongs nowhere.
    fax.SetName(QStringLiteral("Eve"));
    // The record still has id 2 but a different name. The dialog is built without being shown, and
    // its list stays empty.
    dialog = std::make_unique<CDlgAioFaxMember>(books, fax);
    EXPECT_EQ(list()->topLevelItemCount(), 0);
}

TEST_F(FaxMailEditorsTest, CancelLeavesTheRecordUntouched)
{
    open(Editor::MailEntry, 1);
    edit("nameEdit")->setText(QStringLiteral("Changed"));
    edit("mailAddressEdit")->setText(QStringLiteral("changed@example.com"));
    // Escape rejects the dialog; the record keeps its stored name and address because fields are
    // written back only on accept.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(mail.GetName(), QStringLiteral("Carol"));
    EXPECT_EQ(mail.getMailAddress(), QStringLiteral("carol@example.com"));
}

TEST_F(FaxMailEditorsTest, HeaderClicksSortTheListByIdOrByName)
{
    open(Editor::FaxEntry, 2);
    // The first click on the name column sorts ascending and the second descending. Column 0 then
    // sorts by id in the same way.
    clickHeader(1);
    EXPECT_EQ(namesOf(list()), (QStringList{QStringLiteral("Admin"), QStringLiteral("Sales")}));
    clickHeader(1);
    EXPECT_EQ(namesOf(list()), (QStringList{QStringLiteral("Sales"), QStringLiteral("Admin")}));
    EXPECT_EQ(list()->header()->sortIndicatorSection(), 1);
    EXPECT_EQ(list()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    clickHeader(0);
    EXPECT_EQ(list()->ids(), (QList<quint16>{1, 2}));
    clickHeader(0);
    EXPECT_EQ(list()->ids(), (QList<quint16>{2, 1}));
    // The groups come back in the order the list shows.
    EXPECT_EQ(static_cast<CDlgAioFaxMember*>(dialog.get())->GetGroupIds(), (QList<quint16>{2, 1}));
}

TEST_F(FaxMailEditorsTest, ListAndMembershipAreDisabledWithNothingToChoose)
{
    // After the clear, the mail entry has no group to join and the fax group has no entry to take.
    // The fax groups remain, so the fax entry's button stays enabled.
    books.Clear(kKindMailGroup | kKindFax);
    open(Editor::MailEntry, 1);
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_FALSE(button("membershipButton")->isEnabled());
    open(Editor::FaxGroup, 1);
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_FALSE(button("membershipButton")->isEnabled());
    open(Editor::FaxEntry, 1);
    EXPECT_TRUE(button("membershipButton")->isEnabled());
}

TEST_F(FaxMailEditorsTest, ChangedGroupsConfirmTheirMembers)
{
    const QString noMembers =
        QStringLiteral("The members have not been selected.\nPress OK button to register without selecting.");
    const struct
    {
        Editor editor;
        quint16 id;
        QString question;
        QStringList names;
    } cases[] = {
        {Editor::FaxGroup,
         1,
         QStringLiteral("Confirm members of Renamed and press OK to save.\nThere are 2 entries."),
         {QStringLiteral("Alice"), QStringLiteral("Bob")}},
        {Editor::MailGroup, 2, noMembers, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question.toStdString());
        // Renaming counts as a change, so OK asks. Cancel keeps the dialog open, and only Ok
        // accepts.
        for (const MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::Ok}) {
            freshMessages();
            open(c.editor, c.id);
            EXPECT_EQ(namesOf(list()), c.names);
            edit("nameEdit")->setText(QStringLiteral("Renamed"));
            messages->queueAnswer(answer);
            pressOk();
            ASSERT_EQ(messages->shownTexts(), QStringList{c.question});
            EXPECT_EQ(messages->shownBoxes().first().buttons, MessageButtons::OkCancel);
            EXPECT_EQ(messages->shownBoxes().first().icon, MessageIcon::Information);
            EXPECT_EQ(accepted(), answer == MessageAnswer::Ok);
        }
    }
    // The fax group holds what the Ok pass wrote: the new name and its members unchanged.
    EXPECT_EQ(faxGroup.GetName(), QStringLiteral("Renamed"));
    EXPECT_EQ(faxGroup.getMemberIds(), (QList<quint16>{1, 2}));
}

// Presses Group Membership and runs choose on the picker it opens, then presses the picker's
// button (OK or Cancel).
void FaxMailEditorsTest::runMembership(const std::function<void(QWidget&)>& choose, const char* closeWith)
{
    // The button opens the picker as a modal window, so driveModal runs the checks and the closing
    // click while the picker is up. The picker carries the same caption as the dialog.
    driveModal([this] { QTest::mouseClick(button("membershipButton"), Qt::LeftButton); },
               [&](QWidget& picker) {
                   EXPECT_EQ(picker.windowTitle(), dialog->windowTitle());
                   choose(picker);
                   QTest::mouseClick(child<QPushButton>(picker, closeWith), Qt::LeftButton);
               });
}

TEST_F(FaxMailEditorsTest, GroupMembershipOfAnEntryRefillsItsGroups)
{
    // Alice belongs to Sales only, so the picker offers Admin alone.
    open(Editor::FaxEntry, 1);
    ASSERT_EQ(list()->ids(), QList<quint16>{1});
    runMembership(
        [](QWidget& picker) {
            auto* offered = child<CDlgListCtrl>(picker, "selectableList");
            EXPECT_EQ(offered->keys(), QList<quint16>{2});
            QTest::mouseClick(child<QPushButton>(picker, "addButton"), Qt::LeftButton);
        },
        "cancelButton");
    // A picker closed with Cancel leaves the dialog's list as it was.
    EXPECT_EQ(list()->ids(), QList<quint16>{1});

    runMembership(
        [](QWidget& picker) { QTest::mouseClick(child<QPushButton>(picker, "addButton"), Qt::LeftButton); },
        "okButton");
    // Accepting the picker refills the list, and OK hands the groups back in list order.
    EXPECT_EQ(namesOf(list()), (QStringList{QStringLiteral("Sales"), QStringLiteral("Admin")}));
    pressOk();
    ASSERT_TRUE(accepted());
    EXPECT_EQ(static_cast<CDlgAioFaxMember*>(dialog.get())->GetGroupIds(), (QList<quint16>{1, 2}));
}

TEST_F(FaxMailEditorsTest, GroupMembershipStartsFromTheStoredMembersAndMayEmptyTheGroup)
{
    // The group handed over lacks the member the book holds for it.
    books.Get(1, &mailGroup);
    // Only the local copy loses member 2; the book still holds it, and the picker starts from the
    // book's members, 1 and 2.
    mailGroup.RemoveMember(2);
    dialog = std::make_unique<CDlgAioEmailEditGroup>(books, mailGroup);
    showActive(*dialog);
    EXPECT_EQ(list()->ids(), QList<quint16>{1});
    runMembership(
        [](QWidget& picker) {
            auto* chosen = child<CDlgListCtrl>(picker, "chosenList");
            EXPECT_EQ(chosen->keys(), (QList<quint16>{1, 2}));
            chosen->selectAll();
            QTest::mouseClick(child<QPushButton>(picker, "deleteButton"), Qt::LeftButton);
        },
        "okButton");
    // Removing every chosen member and pressing OK empties the dialog's list.
    EXPECT_EQ(list()->topLevelItemCount(), 0);

    // An empty group asks before saving. Cancel keeps the dialog open and leaves the record's
    // members untouched; Ok stores the empty member list.
    messages->queueAnswer(MessageAnswer::Cancel);
    pressOk();
    EXPECT_EQ(messages->shownTexts(),
              QStringList{QStringLiteral(
                  "The members have not been selected.\nPress OK button to register without selecting.")});
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(mailGroup.getMemberIds(), QList<quint16>{1});
    messages->queueAnswer(MessageAnswer::Ok);
    pressOk();
    ASSERT_TRUE(accepted());
    EXPECT_TRUE(mailGroup.getMemberIds().isEmpty());
}

TEST_F(FaxMailEditorsTest, KeyboardAloneReachesEveryFieldAndEnterIsOk)
{
    const struct
    {
        Editor editor;
        Qt::Key specify;
        QList<QPair<Qt::Key, const char*>> mnemonics;
        const char* tabOrder;
    } cases[] = {
        {Editor::FaxEntry,
         Qt::Key_C,
         {{Qt::Key_S, "idEdit"},
          {Qt::Key_N, "nameEdit"},
          {Qt::Key_P, "phoneNumberEdit"},
          {Qt::Key_O, "memberList"}},
         "idEdit specifyId nameEdit phoneNumberEdit memberList membershipButton okButton cancelButton "
         "helpButton"},
        {Editor::MailEntry,
         Qt::Key_C,
         {{Qt::Key_D, "idEdit"},
          {Qt::Key_N, "nameEdit"},
          {Qt::Key_E, "mailAddressEdit"},
          {Qt::Key_O, "memberList"}},
         "idEdit specifyId nameEdit mailAddressEdit memberList membershipButton okButton cancelButton "
         "helpButton"},
        {Editor::FaxGroup,
         Qt::Key_N,
         {{Qt::Key_G, "idEdit"}, {Qt::Key_R, "nameEdit"}, {Qt::Key_E, "memberList"}},
         "idEdit specifyId nameEdit memberList membershipButton okButton cancelButton helpButton"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tabOrder);
        open(c.editor, 1);
        // Focus starts in the name field, even though the id field comes first in the tab order.
        EXPECT_EQ(focusName(), QLatin1String("nameEdit")) << "typing starts in the name";
        // A mnemonic clicks its button as the mouse would, pressed and released a moment later.
        QTest::keyClick(dialog.get(), c.specify, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([this] { return specifyId()->isChecked(); }));
        // The tab order is read after Specify is ticked, while the id field is enabled.
        EXPECT_EQ(tabOrder(*dialog).join(u' '), QLatin1String(c.tabOrder));
        for (const auto& [key, field] : c.mnemonics) {
            QTest::keyClick(dialog.get(), key, Qt::AltModifier);
            EXPECT_EQ(focusName(), QLatin1String(field));
        }
        // Return in the name field presses the default OK; the unchanged stored record 1 passes
        // every check.
        edit("nameEdit")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(accepted());
    }
}

TEST_F(FaxMailEditorsTest, HelpOpensThePageOfEachDialog)
{
    const struct
    {
        Editor editor;
        const char* page;
        const char* title;
    } cases[] = {
        {Editor::FaxEntry, "qrc:/help/1000.html", "Fax Speed Dial"},
        {Editor::FaxGroup, "qrc:/help/1001.html", "Fax Group"},
        {Editor::MailEntry, "qrc:/help/1002.html", "EMail Address"},
        {Editor::MailGroup, "qrc:/help/1003.html", "EMail Group"},
    };
    for (const auto& c : cases) {
        open(c.editor, 1);
        // The help button opens a top-level help window, found among the visible top-level
        // widgets.
        QTest::mouseClick(button("helpButton"), Qt::LeftButton);
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto shown = std::find_if(windows.cbegin(), windows.cend(), [](QWidget* window) {
            return window->isVisible() && qobject_cast<HelpWindow*>(window);
        });
        ASSERT_NE(shown, windows.cend());
        auto* help = qobject_cast<HelpWindow*>(*shown);
        EXPECT_EQ(help->browser()->source(), QUrl(QLatin1String(c.page)));
        EXPECT_EQ(help->browser()->documentTitle(), QLatin1String(c.title));
        // Pending deferred deletions run before the next dialog opens, so a window scheduled for
        // deletion is destroyed inside this iteration.
        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
} // namespace
