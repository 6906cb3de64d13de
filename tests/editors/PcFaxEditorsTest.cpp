// The PC Fax entry and group dialogs as real widgets: what they show, the checks of OK in their
// order with message and focus, the questions, and what they write into the record given.
#include "app/DlgListCtrl.h"
#include "app/HelpWindow.h"
#include "editors/DlgCtrlEdit.h"
#include "editors/DlgPcFaxGroup.h"
#include "editors/DlgPcFaxMember.h"
#include "editors/GroupConfirmation.h"
#include "editors/MemberList.h"
#include "support/ScriptedMessageBox.h"
#include "support/WidgetDriver.h"

#include <QClipboard>
#include <QDateTime>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
// Rule text appended after an "Invalid characters in ..." line for the name fields of both
// dialogs. Tests compare the whole message text, so any change to the dialogs' wording must be
// made here too.
const QString kPrintableRule =
    QStringLiteral("You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.");
// Rule for phone numbers: digits and only the symbols * # : = -. So "+81-3" is refused for its
// '+', and "*123#" and "0:1=2-3" pass.
const QString kPhoneRule = QStringLiteral("You can only use numeric characters(0-9) and symbols(* # : = -).");
// Yes/No question the entry dialog asks when another stored entry has the same name and phone
// number.
const QString kDuplicateQuestion =
    QStringLiteral("The same Name and Phone Number already exists.  Do you want to save them?");
// OK/Cancel question the group dialog asks when a changed group would be saved with no stored
// members.
const QString kNoMembersQuestion =
    QStringLiteral("The members have not been selected.\nPress OK button to register without selecting.");

// Builds an entry on the stack with only id, name and phone set, and hands its address to the
// book. Every other field keeps its default.
void putEntry(CAdrData& books, quint16 id, const char* name, const char* phone)
{
    CAdrMemberPcFax entry;
    entry.SetId(id);
    entry.SetName(QLatin1String(name));
    entry.setPhoneNumber(QLatin1String(phone));
    books.Put(&entry);
}

// Same as putEntry for a group. Members are added in list order, and a member id need not name a
// stored entry (group 2 holds 9).
void putGroup(CAdrData& books, quint16 id, const char* name, const QList<quint16>& members)
{
    CAdrGroupPcFax group;
    group.SetId(id);
    group.SetName(QLatin1String(name));
    for (const quint16 member : members)
        group.AddMember(member);
    books.Put(&group);
}

// Drops the ids so list contents can be compared by name alone, in display order.
QStringList namesOf(const QList<IdMember>& items)
{
    QStringList names;
    for (const IdMember& item : items)
        names.append(item.name);
    return names;
}

// A book of three entries and three groups; entry 9 is a member id that names no stored entry.
class PcFaxEditorsTest : public ::testing::Test
{
protected:
    // Entry 1 is in Sales and Board, entry 2 in Sales and Accounts, and entry 3 in none. The
    // expectations below follow from this. For example, entry 1's member-of list reads Board,
    // Sales.
    void SetUp() override
    {
        putEntry(books, 1, "Alice", "123");
        putEntry(books, 2, "Bob", "456");
        putEntry(books, 3, "Carol", "789");
        putGroup(books, 1, "Sales", {1, 2});
        putGroup(books, 2, "Board", {1, 9});
        putGroup(books, 3, "Accounts", {2});
    }

    // Loads the stored entry into the fixture's entry. When Get fails, only the id is set, so an
    // unstored id such as 4 gives a new entry. The dialog edits this same record, which the tests
    // read after OK or Cancel.
    std::unique_ptr<CDlgPcFaxMember> openEntry(quint16 id)
    {
        if (books.Get(id, &entry) != kAdrOk)
            entry.SetId(id);
        entry.setCompany(QStringLiteral("Pelmora"));
        // Marker values: OK is expected to turn mode 2 into 0 and to leave the time at 1000, since
        // the dialog does not stamp it.
        entry.setCommMode(2);
        entry.setUpdatedOn(1000);
        // Snapshot taken before the dialog opens. A refused OK or a Cancel must leave the entry
        // equal to it.
        before.CopyFrom(&entry);
        auto dialog = std::make_unique<CDlgPcFaxMember>(books, entry);
        // Shown and active, so that key clicks, mnemonics and focus checks reach the dialog.
        showActive(*dialog);
        return dialog;
    }

    // Group counterpart of openEntry. Time 1000 is the marker that OK must leave unchanged, and
    // groupBefore is the snapshot to compare against.
    std::unique_ptr<CDlgPcFaxGroup> openGroup(quint16 id)
    {
        if (books.Get(id, &group) != kAdrOk)
            group.SetId(id);
        group.setUpdatedOn(1000);
        groupBefore.CopyFrom(&group);
        auto dialog = std::make_unique<CDlgPcFaxGroup>(books, group);
        showActive(*dialog);
        return dialog;
    }

    // Sets the text programmatically, with no key events. The field's change signals still fire.
    static void setText(QDialog& dialog, const char* name, const QString& text)
    {
        child<QLineEdit>(dialog, name)->setText(text);
    }

    // Presses Enter in the field, which reaches the default button OK.
    static void pressOkFrom(QDialog& dialog, const char* field)
    {
        QWidget* from = child<QWidget>(dialog, field);
        // Focus goes to the field first, because the "Fill in" refusals leave focus where OK was
        // pressed and the tests then read it.
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
    }

    static QString focusName()
    {
        // Returns an empty name when nothing has focus, so a focus expectation fails instead of
        // dereferencing null.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // Records every message box the dialogs show and answers them from queueAnswer. Boxes pile up
    // across a test, so tests compare counts taken before each press.
    ScriptedMessageBox messages;
    CAdrData books;
    CAdrMemberPcFax entry;
    CAdrMemberPcFax before;
    CAdrGroupPcFax group;
    CAdrGroupPcFax groupBefore;
};

// The cases follow the order of the checks on OK. First, all missing fields are listed in one
// message with focus unchanged. Then the name's characters are checked, then the phone's. "René"
// with "+81" shows that a bad name is reported before a bad phone.
TEST_F(PcFaxEditorsTest, EntryOkStopsAtTheFirstFailingRuleWithItsMessageAndFocus)
{
    const struct
    {
        const char16_t* name;
        const char16_t* phone;
        QString message; // empty: accepted
        const char* focus;
    } cases[] = {
        {u"", u"", QStringLiteral("Fill in\n\nName\nPhone Number"), "companyEdit"},
        {u"Dave", u"", QStringLiteral("Fill in\n\nPhone Number"), "companyEdit"},
        {u"Ren\u00e9", u"+81", QStringLiteral("Invalid characters in Name.\n") + kPrintableRule, "nameEdit"},
        {u"Dave", u"+81-3", QStringLiteral("Invalid characters in Phone Number.\n") + kPhoneRule,
         "phoneEdit"},
        {u"Dave", u"*123#", QString(), nullptr},
        {u"   ", u"0:1=2-3", QString(), nullptr},
    };
    // Each case opens a new dialog on unstored id 4, so no case meets the duplicate question.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        const auto dialog = openEntry(4);
        setText(*dialog, "nameEdit", QString::fromUtf16(c.name));
        setText(*dialog, "phoneEdit", QString::fromUtf16(c.phone));
        // Count before the press, since boxes from earlier cases remain recorded.
        const int shownBefore = messages.shownBoxes().size();
        // OK is pressed from the company field, which is where the "Fill in" cases expect focus to
        // stay.
        pressOkFrom(*dialog, "companyEdit");
        // An empty expected message means accepted. The all-space name passes the Fill in check,
        // so a name of only spaces counts as filled.
        if (c.message.isEmpty()) {
            EXPECT_EQ(messages.shownBoxes().size(), shownBefore);
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(entry.GetName(), QString::fromUtf16(c.name));
            continue;
        }
        ASSERT_EQ(messages.shownBoxes().size(), shownBefore + 1);
        EXPECT_EQ(messages.shownBoxes().last().text, c.message);
        EXPECT_EQ(messages.shownBoxes().last().icon, MessageIcon::Warning);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(focusName(), QLatin1String(c.focus));
        // A field named by the message has its whole text selected.
        if (QLatin1String(c.focus) != QLatin1String("companyEdit")) {
            const auto* field = child<QLineEdit>(*dialog, c.focus);
            EXPECT_EQ(field->selectedText(), field->text());
        }
        // A refused OK writes nothing into the record, so the entry still equals its snapshot.
        EXPECT_TRUE(entry.IsEqual(&before));
    }
}

TEST_F(PcFaxEditorsTest, TheDuplicateQuestionComesForAnotherEntryWithTheSameNameAndNumber)
{
    const struct
    {
        quint16 id;
        const char* name;
        const char* phone;
        bool asked;
    } cases[] = {
        {4, "Alice", "123", true},  // a new entry like entry 1
        {1, "Alice", "123", false}, // entry 1 saved unchanged: its own copy does not count
        {1, "Bob", "456", true},    // entry 1 made like entry 2
        {4, "Alice", "1234", false}, {4, "alice", "123", false}, // names compare case-sensitively
    };
    // Cases that are not asked need no queued answer. OK goes straight through to Accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.asked) {
            const auto dialog = openEntry(c.id);
            setText(*dialog, "nameEdit", QLatin1String(c.name));
            setText(*dialog, "phoneEdit", QLatin1String(c.phone));
            const int shownBefore = messages.shownBoxes().size();
            pressOkFrom(*dialog, "nameEdit");
            EXPECT_EQ(messages.shownBoxes().size(), shownBefore);
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            continue;
        }
        // Each asked case runs twice. No keeps the dialog open and the record as it was. Yes
        // accepts and writes. The answer is queued before the dialog opens so the question can
        // take it.
        for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            messages.queueAnswer(answer);
            const auto dialog = openEntry(c.id);
            setText(*dialog, "nameEdit", QLatin1String(c.name));
            setText(*dialog, "phoneEdit", QLatin1String(c.phone));
            const int shownBefore = messages.shownBoxes().size();
            pressOkFrom(*dialog, "nameEdit");
            ASSERT_EQ(messages.shownBoxes().size(), shownBefore + 1);
            EXPECT_EQ(messages.shownBoxes().last().text, kDuplicateQuestion);
            EXPECT_EQ(messages.shownBoxes().last().buttons, MessageButtons::YesNo);
            EXPECT_EQ(messages.shownBoxes().last().icon, MessageIcon::Question);
            EXPECT_EQ(dialog->isVisible(), answer == MessageAnswer::No);
            EXPECT_EQ(entry.IsEqual(&before), answer == MessageAnswer::No);
        }
    }
}

TEST_F(PcFaxEditorsTest, EntryOkWritesEveryFieldModeZeroAndTheTime)
{
    const auto dialog = openEntry(1);
    EXPECT_EQ(child<QLineEdit>(*dialog, "companyEdit")->text(), QStringLiteral("Pelmora"));
    // The company field takes characters outside the printable rule. Only name and phone are
    // checked on OK.
    setText(*dialog, "companyEdit", QStringLiteral("Quillon \u00e9\u00df & Co"));
    auto* note = child<CDlgCtrlEdit>(*dialog, "noteEdit");
    note->setFocus();
    // The note is typed as Köln, Enter and 2F. The record stores the line break as "\r\n", as the
    // next checks show.
    note->insertPlainText(QStringLiteral("K\u00f6ln"));
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, QStringLiteral("2F"));
    pressOkFrom(*dialog, "nameEdit");
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.shownBoxes().isEmpty());
    EXPECT_EQ(entry.GetId(), 1);
    EXPECT_EQ(entry.GetName(), QStringLiteral("Alice"));
    EXPECT_EQ(entry.getPhoneNumber(), QStringLiteral("123"));
    EXPECT_EQ(entry.getCompany(), QStringLiteral("Quillon \u00e9\u00df & Co"));
    EXPECT_EQ(entry.getNote(), QStringLiteral("K\u00f6ln\r\n2F"));
    // Mode 2, set by openEntry, comes back as 0 after OK.
    EXPECT_EQ(entry.getCommMode(), 0);
    EXPECT_EQ(entry.getUpdatedOn(), 1000) << "the document stamps what it records, with its own clock";
    // The member-of list's order, by group name: Board (2), Sales (1).
    EXPECT_EQ(dialog->GetGroupIds(), (QList<quint16>{2, 1}));
}

TEST_F(PcFaxEditorsTest, CancelLeavesTheEntryAndTheGroupUntouched)
{
    {
        const auto dialog = openEntry(1);
        setText(*dialog, "nameEdit", QStringLiteral("Zed"));
        // Escape in any field rejects the dialog, even with a changed name typed.
        QTest::keyClick(child<QWidget>(*dialog, "phoneEdit"), Qt::Key_Escape);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_TRUE(entry.IsEqual(&before));
        EXPECT_EQ(entry.getUpdatedOn(), 1000);
    }
    {
        const auto dialog = openGroup(1);
        setText(*dialog, "groupNameEdit", QStringLiteral("Zed"));
        // The group dialog is cancelled with its button rather than Escape. Both paths must leave
        // the record and its time alone.
        QTest::mouseClick(child<QPushButton>(*dialog, "cancelButton"), Qt::LeftButton);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_TRUE(group.IsEqual(&groupBefore));
        EXPECT_EQ(group.getUpdatedOn(), 1000);
    }
    EXPECT_TRUE(messages.shownBoxes().isEmpty());
}

// The caption is the fixed prefix plus the name field's current text, updated on every keystroke,
// including a Backspace in the group dialog.
TEST_F(PcFaxEditorsTest, CaptionsFollowTheTypedName)
{
    const auto entryDialog = openEntry(1);
    EXPECT_EQ(entryDialog->windowTitle(), QStringLiteral("PC Fax Speed Dial - Alice"));
    auto* name = child<QLineEdit>(*entryDialog, "nameEdit");
    name->clear();
    QTest::keyClicks(name, QStringLiteral("Of"));
    EXPECT_EQ(entryDialog->windowTitle(), QStringLiteral("PC Fax Speed Dial - Of"));
    QTest::keyClick(name, Qt::Key_F);
    EXPECT_EQ(entryDialog->windowTitle(), QStringLiteral("PC Fax Speed Dial - Off"));

    const auto groupDialog = openGroup(1);
    EXPECT_EQ(groupDialog->windowTitle(), QStringLiteral("PC Fax Group Dial - Sales"));
    QTest::keyClick(child<QLineEdit>(*groupDialog, "groupNameEdit"), Qt::Key_Backspace);
    EXPECT_EQ(groupDialog->windowTitle(), QStringLiteral("PC Fax Group Dial - Sale"));
}

TEST_F(PcFaxEditorsTest, ListsShowStoredNamesSortedAndHeaderClicksTurnThemRound)
{
    const auto entryDialog = openEntry(1);
    auto* memberOf = child<CMemberList>(*entryDialog, "memberOfList");
    // One column, headed "Group Name", with groups in ascending name order: Board before Sales.
    ASSERT_EQ(memberOf->columnCount(), 1);
    EXPECT_EQ(memberOf->headerItem()->text(0), QStringLiteral("Group Name"));
    EXPECT_EQ(namesOf(memberOf->items()), (QStringList{QStringLiteral("Board"), QStringLiteral("Sales")}));
    // The header's click signal is emitted directly. Each click reverses the order and the sort
    // indicator.
    emit memberOf->header()->sectionClicked(0);
    EXPECT_EQ(namesOf(memberOf->items()), (QStringList{QStringLiteral("Sales"), QStringLiteral("Board")}));
    EXPECT_EQ(memberOf->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    emit memberOf->header()->sectionClicked(0);
    EXPECT_EQ(memberOf->header()->sortIndicatorOrder(), Qt::AscendingOrder);

    // Group 2 holds the id 9, which names no stored entry.
    const auto groupDialog = openGroup(2);
    auto* members = child<CMemberList>(*groupDialog, "membersList");
    EXPECT_EQ(members->headerItem()->text(0), QStringLiteral("Name"));
    // Member id 9 names no stored entry, so it is left out and only Alice is listed.
    EXPECT_EQ(members->items(), (QList<IdMember>{{1, QStringLiteral("Alice")}}));
}

// Groups are listed for the entry only when the stored entry under its id has the same name as the
// record being edited. Here the stored name is Alicia and the edited one is Alice, so nothing is
// listed.
TEST_F(PcFaxEditorsTest, AnEntryIsInItsGroupsOnlyWhenTheStoredEntryHasItsName)
{
    // Entry 1 renamed elsewhere: the stored groups' member id 1 stands for another entry.
    putEntry(books, 1, "Alicia", "123");
    // Loads the stored Alicia, then renames only the local copy. The book still holds Alicia under
    // id 1.
    books.Get(1, &entry);
    entry.SetName(QStringLiteral("Alice"));
    CDlgPcFaxMember renamed(books, entry);
    EXPECT_TRUE(child<CMemberList>(renamed, "memberOfList")->items().isEmpty());
    EXPECT_TRUE(renamed.GetGroupIds().isEmpty());

    // A new id in no group has an empty list. The membership button is still enabled because the
    // book has groups to offer.
    CAdrMemberPcFax fresh;
    fresh.SetId(4);
    CDlgPcFaxMember newEntry(books, fresh);
    EXPECT_TRUE(newEntry.GetGroupIds().isEmpty());
    EXPECT_TRUE(child<QPushButton>(newEntry, "groupMembershipButton")->isEnabled());
}

TEST_F(PcFaxEditorsTest, WithNothingToChooseTheListAndGroupMembershipAreDisabled)
{
    // An empty book: no groups for an entry, and no entries for a group, so both lists and both
    // membership buttons are disabled.
    CAdrData empty;
    CAdrMemberPcFax fresh;
    fresh.SetId(1);
    CDlgPcFaxMember entryDialog(empty, fresh);
    EXPECT_FALSE(child<QWidget>(entryDialog, "memberOfList")->isEnabled());
    EXPECT_FALSE(child<QWidget>(entryDialog, "groupMembershipButton")->isEnabled());

    CAdrGroupPcFax newGroup;
    newGroup.SetId(1);
    CDlgPcFaxGroup groupDialog(empty, newGroup);
    EXPECT_FALSE(child<QWidget>(groupDialog, "membersList")->isEnabled());
    EXPECT_FALSE(child<QWidget>(groupDialog, "groupMembershipButton")->isEnabled());
}

TEST_F(PcFaxEditorsTest, TheNoteKeepsItsLinesAndRefusesWhatTheRecordHasNoRoomFor)
{
    const auto dialog = openEntry(1);
    auto* note = child<CDlgCtrlEdit>(*dialog, "noteEdit");
    // The note shows "\n" but text() returns "\r\n". The limit below counts the stored form.
    note->setText(QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(note->toPlainText(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(note->text(), QStringLiteral("one\r\ntwo"));

    // 254 characters at most, a stored line break counting two.
    note->setText(QString(251, QLatin1Char('a')));
    note->setFocus();
    note->moveCursor(QTextCursor::End);
    QTest::keyClick(note, Qt::Key_Return);
    EXPECT_EQ(note->text().size(), 253);
    QTest::keyClick(note, Qt::Key_Return);
    EXPECT_EQ(note->text().size(), 253);
    QTest::keyClicks(note, QStringLiteral("xy"));
    EXPECT_EQ(note->text(), QString(251, QLatin1Char('a')) + QStringLiteral("\r\nx"));
    // Replacing a selection frees its room.
    QTest::keyClick(note, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(note, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(note, QStringLiteral("yz"));
    EXPECT_EQ(note->text(), QString(251, QLatin1Char('a')) + QStringLiteral("yz"));

    // A paste takes what fits from its start; a line break that only half fits stays out.
    note->setText(QString(250, QLatin1Char('a')));
    note->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("b\r\nc\nd"));
    note->paste();
    EXPECT_EQ(note->text(), QString(250, QLatin1Char('a')) + QStringLiteral("b\r\nc"));
    // From 252, b makes 253, and the line break would need 255. c would still fit at 254 but is
    // left out, so the paste stops at the first piece that does not fit.
    note->setText(QString(252, QLatin1Char('a')));
    note->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("b\nc"));
    note->paste();
    EXPECT_EQ(note->text(), QString(252, QLatin1Char('a')) + QStringLiteral("b"));
}

TEST_F(PcFaxEditorsTest, FieldsRefuseTextBeyondTheirRecordFields)
{
    const auto entryDialog = openEntry(1);
    const auto groupDialog = openGroup(1);
    const struct
    {
        QDialog* dialog;
        const char* field;
        int maxLength;
    } cases[] = {
        {entryDialog.get(), "nameEdit", 32},
        {entryDialog.get(), "phoneEdit", 50},
        {entryDialog.get(), "companyEdit", 64},
        {groupDialog.get(), "groupNameEdit", 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto* field = child<QLineEdit>(*c.dialog, c.field);
        field->clear();
        field->setFocus();
        // One character more than the limit is typed, and the last keystroke must be refused.
        QTest::keyClicks(field, QString(c.maxLength + 1, QLatin1Char('7')));
        EXPECT_EQ(field->text().size(), c.maxLength);
    }
}

TEST_F(PcFaxEditorsTest, GroupOkChecksTheNameThenConfirmsChangedMembers)
{
    // Records each confirmation the group dialog requests. The hook's answer comes from confirm,
    // which starts false.
    QList<GroupConfirmation> confirmations;
    bool confirm = false;
    const GroupConfirmationDialog previous =
        setGroupConfirmationDialog([&](const GroupConfirmation& asked, QWidget*) {
            confirmations.append(asked);
            return confirm;
        });

    const struct
    {
        const char16_t* name;
        QString message;
        const char* focus;
    } refusals[] = {
        {u"", QStringLiteral("Fill in\n\nGroup Name"), "membersList"},
        {u"Stra\u00dfe", QStringLiteral("Invalid characters in Group Name.\n") + kPrintableRule,
         "groupNameEdit"},
    };
    // Both refusals call accept() directly. The empty name gives "Fill in" with focus left on the
    // members list, where it was put. Bad characters move focus to the name field.
    for (const auto& r : refusals) {
        const auto dialog = openGroup(1);
        setText(*dialog, "groupNameEdit", QString::fromUtf16(r.name));
        child<QWidget>(*dialog, "membersList")->setFocus();
        QMetaObject::invokeMethod(dialog.get(), &QDialog::accept);
        ASSERT_FALSE(messages.shownBoxes().isEmpty());
        EXPECT_EQ(messages.shownBoxes().last().text, r.message);
        EXPECT_EQ(focusName(), QLatin1String(r.focus));
        EXPECT_TRUE(dialog->isVisible());
    }
    // A refused name never reaches the confirmation step.
    EXPECT_TRUE(confirmations.isEmpty());

    // A renamed group: the Confirm dialog gets the name and the stored members; its Cancel keeps
    // the group dialog open, its OK saves.
    const auto dialog = openGroup(1);
    setText(*dialog, "groupNameEdit", QStringLiteral("Sales East"));
    // First OK with confirm false: the confirmation is requested once, and its refusal keeps the
    // dialog open and the record unchanged.
    pressOkFrom(*dialog, "groupNameEdit");
    ASSERT_EQ(confirmations.size(), 1);
    EXPECT_EQ(confirmations.first().groupName, QStringLiteral("Sales East"));
    EXPECT_EQ(confirmations.first().members,
              (QList<IdMember>{{1, QStringLiteral("Alice")}, {2, QStringLiteral("Bob")}}));
    // The confirmation is requested with showIds false, and its members are the stored ones with
    // their names, in id order.
    EXPECT_FALSE(confirmations.first().showIds);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(group.IsEqual(&groupBefore));
    confirm = true;
    // The second OK is confirmed. Name and id are written, the members stay 1 and 2, and the time
    // stays at 1000.
    pressOkFrom(*dialog, "groupNameEdit");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(group.GetName(), QStringLiteral("Sales East"));
    EXPECT_EQ(group.GetId(), 1);
    EXPECT_EQ(group.getMemberIds(), (QList<quint16>{1, 2}));
    EXPECT_EQ(group.getUpdatedOn(), 1000) << "the document stamps what it records, with its own clock";
    setGroupConfirmationDialog(previous);
}

TEST_F(PcFaxEditorsTest, AChangedGroupWithoutStoredMembersAsksWhetherToSaveItEmpty)
{
    bool confirmShown = false;
    const GroupConfirmationDialog previous =
        setGroupConfirmationDialog([&](const GroupConfirmation&, QWidget*) {
            confirmShown = true;
            return true;
        });
    // A new group with no members, answered Cancel then Ok. Cancel keeps the dialog open and the
    // record unnamed. Ok saves the name. Neither answer leads to the confirmation.
    for (const MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::Ok}) {
        messages.queueAnswer(answer);
        CAdrGroupPcFax fresh;
        fresh.SetId(4);
        CDlgPcFaxGroup dialog(books, fresh);
        showActive(dialog);
        setText(dialog, "groupNameEdit", QStringLiteral("Empty"));
        pressOkFrom(dialog, "groupNameEdit");
        ASSERT_FALSE(messages.shownBoxes().isEmpty());
        EXPECT_EQ(messages.shownBoxes().last().text, kNoMembersQuestion);
        EXPECT_EQ(messages.shownBoxes().last().buttons, MessageButtons::OkCancel);
        EXPECT_EQ(messages.shownBoxes().last().icon, MessageIcon::Information);
        EXPECT_EQ(dialog.isVisible(), answer == MessageAnswer::Cancel);
        EXPECT_EQ(fresh.GetName(), answer == MessageAnswer::Ok ? QStringLiteral("Empty") : QString());
    }
    EXPECT_FALSE(confirmShown);
    setGroupConfirmationDialog(previous);
}

TEST_F(PcFaxEditorsTest, AnUnchangedGroupClosesWithoutConfirmation)
{
    bool confirmShown = false;
    const GroupConfirmationDialog previous =
        setGroupConfirmationDialog([&](const GroupConfirmation&, QWidget*) {
            confirmShown = true;
            return false;
        });
    // Group 3 saved as it is: accepted with no question, no confirmation and an unchanged record.
    const auto dialog = openGroup(3);
    pressOkFrom(*dialog, "groupNameEdit");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(confirmShown);
    EXPECT_TRUE(messages.shownBoxes().isEmpty());
    EXPECT_TRUE(group.IsEqual(&groupBefore));
    EXPECT_EQ(group.getUpdatedOn(), 1000);
    setGroupConfirmationDialog(previous);
}

TEST_F(PcFaxEditorsTest, KeyboardAloneReachesEveryControl)
{
    const auto entryDialog = openEntry(1);
    const auto groupDialog = openGroup(1);
    // Tab order for both dialogs: the fields, then the list and its membership button, then OK,
    // Cancel and Help.
    EXPECT_EQ(tabOrder(*entryDialog).join(QLatin1Char(' ')),
              QStringLiteral("nameEdit phoneEdit companyEdit noteEdit memberOfList groupMembershipButton "
                             "okButton cancelButton helpButton"));
    EXPECT_EQ(
        tabOrder(*groupDialog).join(QLatin1Char(' ')),
        QStringLiteral("groupNameEdit membersList groupMembershipButton okButton cancelButton helpButton"));
    const struct
    {
        QDialog* dialog;
        Qt::Key key;
        const char* focused;
    } mnemonics[] = {
        {entryDialog.get(), Qt::Key_N, "nameEdit"},     {entryDialog.get(), Qt::Key_P, "phoneEdit"},
        {entryDialog.get(), Qt::Key_C, "companyEdit"},  {entryDialog.get(), Qt::Key_T, "noteEdit"},
        {entryDialog.get(), Qt::Key_O, "memberOfList"}, {groupDialog.get(), Qt::Key_R, "groupNameEdit"},
        {groupDialog.get(), Qt::Key_E, "membersList"},
    };
    // Each mnemonic is pressed with OK focused, so moving focus proves the shortcut took it there.
    for (const auto& m : mnemonics) {
        SCOPED_TRACE(m.focused);
        showActive(*m.dialog);
        child<QWidget>(*m.dialog, "okButton")->setFocus();
        QTest::keyClick(m.dialog, m.key, Qt::AltModifier);
        EXPECT_TRUE(child<QWidget>(*m.dialog, m.focused)->hasFocus());
    }

    // In the note Enter starts a line and Tab moves on; elsewhere Enter is OK.
    showActive(*entryDialog);
    auto* note = child<CDlgCtrlEdit>(*entryDialog, "noteEdit");
    note->setFocus();
    // Enter in the note adds a stored "\r\n" and keeps the dialog open. Tab leaves the note for
    // the member-of list.
    QTest::keyClick(note, Qt::Key_Return);
    EXPECT_TRUE(entryDialog->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("\r\n"));
    QTest::keyClick(note, Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("memberOfList"));
    // Enter on the member-of list reaches the default button and accepts.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(entryDialog->result(), QDialog::Accepted);
}

TEST_F(PcFaxEditorsTest, HelpOpensThePageOfEachDialog)
{
    const auto entryDialog = openEntry(1);
    const auto groupDialog = openGroup(1);
    const struct
    {
        QDialog* dialog;
        const char* page;
        const char* title;
    } cases[] = {
        {entryDialog.get(), "qrc:/help/1006.html", "PC Fax Entry"},
        {groupDialog.get(), "qrc:/help/1007.html", "PC Fax Group"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Help opens a separate top-level window and leaves the dialog open.
        QTest::mouseClick(child<QPushButton>(*c.dialog, "helpButton"), Qt::LeftButton);
        const QWidgetList windows = QApplication::topLevelWidgets();
        // The first visible HelpWindow among the top-level windows. The one closed in the previous
        // iteration is hidden, so the new one is found.
        const auto shownHelp = std::find_if(windows.cbegin(), windows.cend(), [](QWidget* window) {
            return window->isVisible() && qobject_cast<HelpWindow*>(window);
        });
        ASSERT_NE(shownHelp, windows.cend());
        auto* help = qobject_cast<HelpWindow*>(*shownHelp);
        EXPECT_EQ(help->browser()->source(), QUrl(QLatin1String(c.page)));
        EXPECT_EQ(help->browser()->documentTitle(), QLatin1String(c.title));
        EXPECT_TRUE(c.dialog->isVisible());
        help->close();
    }
    // Delivers pending deferred deletions, so objects queued for deletion during the test are
    // destroyed before it ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
// The names a list of the picker shows, top to bottom.
QStringList pickerNames(QWidget& picker, const char* list)
{
    // Reads column 0 of each row, top to bottom.
    QStringList names;
    const auto* rows = child<CDlgListCtrl>(picker, list);
    for (int row = 0; row < rows->count(); ++row)
        names.append(rows->item(row)->text(0));
    return names;
}

// Selects the row of the name in the picker's list of what can be chosen and adds it.
void addInPicker(QWidget& picker, const QString& name)
{
    // Clears the selection, then selects every row whose text matches. If no row matches, Add is
    // pressed with nothing selected.
    auto* selectable = child<CDlgListCtrl>(picker, "selectableList");
    selectable->clearSelection();
    for (int row = 0; row < selectable->count(); ++row) {
        if (selectable->item(row)->text(0) == name)
            selectable->item(row)->setSelected(true);
    }
    QTest::mouseClick(child<QPushButton>(picker, "addButton"), Qt::LeftButton);
}

TEST_F(PcFaxEditorsTest, GroupMembershipOfAnEntryOffersTheGroupsByNameAndRefillsTheList)
{
    const auto dialog = openEntry(1);
    // Cancel runs first, so the OK run starts from the unchanged list.
    for (const bool ok : {false, true}) {
        // driveModal runs the first action to open the picker, then hands the picker to the
        // second.
        driveModal(
            [&] { QTest::mouseClick(child<QPushButton>(*dialog, "groupMembershipButton"), Qt::LeftButton); },
            [&](QWidget& picker) {
                // The picker takes the entry dialog's caption. Groups already joined appear as
                // chosen, and the rest appear as selectable.
                EXPECT_EQ(picker.windowTitle(), QStringLiteral("PC Fax Speed Dial - Alice"));
                EXPECT_EQ(child<CDlgListCtrl>(picker, "chosenList")->columnCount(), 1);
                EXPECT_EQ(pickerNames(picker, "selectableList"), QStringList{QStringLiteral("Accounts")});
                EXPECT_EQ(pickerNames(picker, "chosenList"),
                          (QStringList{QStringLiteral("Board"), QStringLiteral("Sales")}));
                addInPicker(picker, QStringLiteral("Accounts"));
                QTest::mouseClick(child<QPushButton>(picker, ok ? "okButton" : "cancelButton"),
                                  Qt::LeftButton);
            });
        // OK adds Accounts (3) and the list is kept ordered by name: Accounts, Board, Sales,
        // giving 3, 2, 1. Cancel leaves 2, 1.
        EXPECT_EQ(dialog->GetGroupIds(), ok ? (QList<quint16>{3, 2, 1}) : (QList<quint16>{2, 1}));
    }
}

TEST_F(PcFaxEditorsTest, GroupMembershipOfAGroupStartsFromTheStoredMembersAndSetsThem)
{
    // The caller's copy lacks member 2; the picker starts from the group as stored.
    books.Get(1, &group);
    // The caller's record now holds only member 1. The members list shows that copy, while the
    // picker below starts from the group's stored members.
    group.RemoveMember(2);
    CDlgPcFaxGroup dialog(books, group);
    showActive(dialog);
    EXPECT_EQ(namesOf(child<CMemberList>(dialog, "membersList")->items()),
              QStringList{QStringLiteral("Alice")});
    driveModal(
        [&] { QTest::mouseClick(child<QPushButton>(dialog, "groupMembershipButton"), Qt::LeftButton); },
        [&](QWidget& picker) {
            // The picker lists the stored members, Alice and Bob, although the dialog's list shows
            // only Alice.
            EXPECT_EQ(pickerNames(picker, "chosenList"),
                      (QStringList{QStringLiteral("Alice"), QStringLiteral("Bob")}));
            addInPicker(picker, QStringLiteral("Carol"));
            QTest::mouseClick(child<QPushButton>(picker, "okButton"), Qt::LeftButton);
        });
    // OK in the picker refills the dialog's list with the chosen members.
    EXPECT_EQ(namesOf(child<CMemberList>(dialog, "membersList")->items()),
              (QStringList{QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol")}));
    const GroupConfirmationDialog previous =
        setGroupConfirmationDialog([](const GroupConfirmation&, QWidget*) { return true; });
    pressOkFrom(dialog, "groupNameEdit");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The picked members are written in id order.
    EXPECT_EQ(group.getMemberIds(), (QList<quint16>{1, 2, 3}));
    setGroupConfirmationDialog(previous);
}
} // namespace
