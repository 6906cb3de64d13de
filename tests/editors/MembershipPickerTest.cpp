// "Group Membership" driven as a user does: what it offers at opening in both modes, the group
// capacities it guards, moving items by buttons, double clicks and drags, sorting by the headers,
// and what it returns.
#include "app/DlgListCtrl.h"
#include "editors/DlgAioPcEditMember.h"
#include "model/AdrData.h"
#include "support/DlgListDriver.h"
#include "support/HelpDriver.h"
#include "support/ScriptedMessageBox.h"
#include "support/WidgetDriver.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Keys = RowKeys;

// kMembersFull is expected when a single item is added to a group that is already full;
// kDataExceeded when several items are added and not all of them fit.
const QString kMembersFull = QStringLiteral("Cannot add. Maximum number of members exceeded.");
const QString kDataExceeded =
    QStringLiteral("Error: Maximum number of data exceeded. Delete unused data and try again.");

// Items named "Item <id>", in the order given.
QList<IdMember> items(const Keys& ids)
{
    QList<IdMember> items;
    for (const quint16 id : ids)
        items.append({id, QStringLiteral("Item %1").arg(id)});
    return items;
}

// Both ends are included, and a last below first gives an empty list: idRange(1, 0) yields
// nothing, which is how the entry-mode cases choose no members.
Keys idRange(quint16 first, quint16 last)
{
    Keys ids;
    for (quint16 id = first; id <= last; ++id)
        ids.append(id);
    return ids;
}

// Stores a group of the given type whose members are ids 1 to memberCount; a memberCount of 0
// stores an empty group with that id.
template <class Group> void putGroup(CAdrData& books, quint16 id, int memberCount)
{
    Group group;
    group.SetId(id);
    for (int member = 1; member <= memberCount; ++member)
        group.AddMember(static_cast<quint16>(member));
    books.Put(&group);
}

// Only the mode, the two lists and the capacity are set; every other request field keeps its
// default unless the caller overwrites it.
MembershipRequest groupModeRequest(const Keys& selectable, const Keys& current, int capacity)
{
    MembershipRequest request;
    request.mode = MembershipRequest::kGroupMode;
    request.selectable = items(selectable);
    request.current = items(current);
    request.capacity = capacity;
    return request;
}

class MembershipPickerTest : public ::testing::Test
{
protected:
    void open(const MembershipRequest& request)
    {
        // Any earlier dialog is replaced. The dialog is given the fixture's result and books, and
        // after OK the test reads the returned members from result.
        dialog = std::make_unique<CDlgAioPcEditMember>(request, result, books);
        left = child<CDlgListCtrl>(*dialog, "selectableList");
        right = child<CDlgListCtrl>(*dialog, "chosenList");
        // An ASSERT here returns from open only, so a missing list is reported and the caller's
        // checks on null pointers would follow.
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        showActive(*dialog);
    }

    // Names sort as in English, whatever the language of the machine running the tests.
    void openInEnglish(const MembershipRequest& request)
    {
        // A default-constructed QLocale is the current default, which is restored right after
        // construction. The header-click test still expects English order after that restore, so
        // the dialog keeps the order it got while being built.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        open(request);
        QLocale::setDefault(previous);
    }

    QPushButton* button(const char* name) const { return child<QPushButton>(*dialog, name); }
    void press(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    void clickHeader(CDlgListCtrl* list, int column) const
    {
        QHeaderView* header = list->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                 header->height() / 2));
    }
    static QStringList texts(const CDlgListCtrl* list, int column)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts.append(list->item(row)->text(column));
        return texts;
    }
    static QStringList headerTitles(const CDlgListCtrl* list)
    {
        QStringList titles;
        for (int column = 0; column < list->columnCount(); ++column)
            titles.append(list->headerItem()->text(column));
        return titles;
    }
    // A button's mnemonic clicks it once the button has shown itself pressed.
    void altClick(Qt::Key key, const char* buttonName) const
    {
        // The spy exists before the key press because the click comes later, after the button
        // shows itself pressed. wait spins the event loop until clicked arrives or QSignalSpy's
        // default timeout ends, and returns false on timeout.
        QSignalSpy clicked(button(buttonName), &QAbstractButton::clicked);
        QTest::keyClick(dialog.get(), key, Qt::AltModifier);
        EXPECT_TRUE(clicked.wait()) << buttonName;
    }
    QString labelText(const char* name) const { return child<QLabel>(*dialog, name)->text(); }

    CAdrData books;
    // result starts with a marker entry so that Cancel can be seen to leave it untouched and OK to
    // replace it.
    QList<IdMember> result{{99, QStringLiteral("left as it was")}};
    ScriptedMessageBox messages;
    // dialog is declared after books, result and messages, so it is destroyed before them. left
    // and right point into the dialog and are valid only while it lives.
    std::unique_ptr<CDlgAioPcEditMember> dialog;
    CDlgListCtrl* left = nullptr;
    CDlgListCtrl* right = nullptr;
};

TEST_F(MembershipPickerTest, OpensWithTheChoiceSortedAndTheFirstOfferSelected)
{
    const QIcon rowIcon(QStringLiteral(":/images/list/fax-group.svg"));
    const QIcon captionIcon(QStringLiteral(":/images/tree/fax.svg"));
    const struct
    {
        const char* name;
        quint16 mode;
        bool noIdColumn;
        QString caption;
        const char* leftLabel;
        const char* rightLabel;
        QStringList titles;
        const char* left;  // keys, top to bottom
        const char* right; // keys, top to bottom
    } cases[] = {
        {"entry mode",
         MembershipRequest::kEntryMode,
         false,
         QStringLiteral("Fax Group Membership"),
         "&List of Selectable Groups :",
         "This Entry is a member &of :",
         {QStringLiteral("ID"), QStringLiteral("Group Name")},
         "2 5 10 40",
         "3 20"},
        {"group mode",
         MembershipRequest::kGroupMode,
         false,
         QString(),
         "&List of Selectable Registers :",
         "&Members in Group :",
         {QStringLiteral("ID"), QStringLiteral("Name")},
         "2 5 10 40",
         "3 20"},
        // Names only: sorted by name; the full-width "Ｂravo" sorts as "Bravo".
        {"names only",
         MembershipRequest::kGroupMode,
         true,
         QString(),
         "&List of Selectable Registers :",
         "&Members in Group :",
         {QStringLiteral("Name")},
         "5 40 10 2",
         "20 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MembershipRequest request;
        request.mode = c.mode;
        request.noIdColumn = c.noIdColumn;
        request.caption = c.caption;
        request.rowIcon = rowIcon;
        request.captionIcon = captionIcon;
        // Ids 20 and 3 are both selectable and current, so they show only on the right, leaving 2,
        // 5, 10 and 40 on the left. By name the left reads Alpha, Bravo, Item 10, Item 2, that is
        // 5 40 10 2, with Item 10 before Item 2 as text.
        request.selectable = {{40, QStringLiteral("Bravo")},   {3, QStringLiteral("Zulu")},
                              {10, QStringLiteral("Item 10")}, {2, QStringLiteral("Item 2")},
                              {20, QStringLiteral("Ｂravo")},  {5, QStringLiteral("Alpha")}};
        request.current = {{20, QStringLiteral("Ｂravo")}, {3, QStringLiteral("Zulu")}};
        request.capacity = 10;
        openInEnglish(request);

        // An empty caption falls back to Group Membership; of these cases, only entry mode sets a
        // caption of its own.
        EXPECT_EQ(dialog->windowTitle(),
                  c.caption.isEmpty() ? QStringLiteral("Group Membership") : c.caption);
        EXPECT_FALSE(dialog->windowIcon().isNull());
        EXPECT_EQ(labelText("selectableLabel"), QLatin1String(c.leftLabel));
        EXPECT_EQ(labelText("chosenLabel"), QLatin1String(c.rightLabel));
        for (CDlgListCtrl* list : {left, right}) {
            EXPECT_EQ(headerTitles(list), c.titles);
            if (!c.noIdColumn) {
                // Whenever the ID column is shown, it is 60 pixels wide in both lists.
                EXPECT_EQ(list->columnWidth(0), 60);
            }
            EXPECT_FALSE(list->item(0)->icon(0).isNull());
        }
        EXPECT_EQ(left->keys(), keys(c.left));
        EXPECT_EQ(right->keys(), keys(c.right));
        if (!c.noIdColumn) {
            // Ids are shown zero-padded to three digits: 2 as 002 and 40 as 040.
            EXPECT_EQ(texts(left, 0).join(QLatin1Char(' ')), QStringLiteral("002 005 010 040"));
        }
        // At opening, the first left row is both current and the only selection, and the left list
        // has the focus. Nothing on the right is selected, so Add is enabled and Delete is not.
        EXPECT_EQ(selectedKeys(left), keys(c.left).mid(0, 1));
        EXPECT_EQ(currentKey(left), keys(c.left).first());
        EXPECT_TRUE(left->hasFocus());
        EXPECT_TRUE(selectedKeys(right).isEmpty());
        EXPECT_TRUE(button("addButton")->isEnabled());
        EXPECT_FALSE(button("deleteButton")->isEnabled());
    }
}

TEST_F(MembershipPickerTest, CurrentItemsThatCannotBeChosenAreShownOnTheRightOnly)
{
    // Current id 7 is not selectable and appears on the right only; 2 is in both lists and also
    // shows only on the right, where the two sort as 2, 7.
    open(groupModeRequest({1, 2}, {7, 2}, 10));
    EXPECT_EQ(left->keys(), (Keys{1}));
    EXPECT_EQ(right->keys(), (Keys{2, 7}));
    // Column 1 holds the name, which for 7 comes from the current list because the selectable list
    // has no entry for it.
    EXPECT_EQ(right->item(1)->text(1), QStringLiteral("Item 7"));

    // Taken out, such an item is offered from then on like any other.
    selectKeys(right, {7});
    press("deleteButton");
    EXPECT_EQ(left->keys(), (Keys{1, 7}));
}

TEST_F(MembershipPickerTest, NothingToOfferLeavesAddDisabled)
{
    // Every selectable item is already current, so the left list is empty and Add stays disabled;
    // Delete waits for a selection on the right.
    open(groupModeRequest({1, 2}, {1, 2}, 10));
    EXPECT_EQ(left->count(), 0);
    EXPECT_FALSE(button("addButton")->isEnabled());
    EXPECT_FALSE(button("deleteButton")->isEnabled());
    selectKeys(right, {2});
    EXPECT_TRUE(button("deleteButton")->isEnabled());
}

// Moves that would overfill a group are refused with one message and move nothing; moves that
// fit go through without a word. Drags are checked as Add is.
TEST_F(MembershipPickerTest, AddingBeyondAGroupsCapacityIsRefused)
{
    // Kind indexes the kind array filled below, so its order must stay fax, mail, PC fax to match
    // kPrinterFax, kPrinterMail and kPcFax.
    enum Kind { Fax, Mail, PcFax };
    const struct
    {
        const char* name;
        quint16 mode;
        Kind kind;
        int capacity;
        int chosen;          // group mode: members already chosen (ids 1..chosen)
        int groupMembers[2]; // entry mode: stored members of the groups 1 and 2
        const char* added;
        bool byDrag;
        QString message;     // empty: the move goes through
        quint16 entryId = 0; // entry mode: the edited entry (members are ids 1..n)
    } cases[] = {
        {"group 9 + 1 of 10", MembershipRequest::kGroupMode, Mail, 10, 9, {}, "50", false, QString()},
        {"group 9 + 2 of 10", MembershipRequest::kGroupMode, Mail, 10, 9, {}, "50 51", false, kDataExceeded},
        {"group 10 + 1 of 10", MembershipRequest::kGroupMode, Mail, 10, 10, {}, "50", false, kMembersFull},
        {"group 9 + 2 of 10, dragged",
         MembershipRequest::kGroupMode,
         Mail,
         10,
         9,
         {},
         "50 51",
         true,
         kDataExceeded},
        {"group 199 + 1 of 200", MembershipRequest::kGroupMode, Fax, 200, 199, {}, "250", false, QString()},
        {"group 199 + 2 of 200",
         MembershipRequest::kGroupMode,
         Fax,
         200,
         199,
         {},
         "250 251",
         false,
         kDataExceeded},
        {"group 29 + 2 of 30",
         MembershipRequest::kGroupMode,
         PcFax,
         30,
         29,
         {},
         "50 51",
         false,
         kDataExceeded},
        {"e-mail group holding 10",
         MembershipRequest::kEntryMode,
         Mail,
         10,
         0,
         {10, 0},
         "1",
         false,
         kMembersFull},
        {"e-mail group holding 10, dragged",
         MembershipRequest::kEntryMode,
         Mail,
         10,
         0,
         {10, 0},
         "1",
         true,
         kMembersFull},
        {"e-mail groups holding 9 and 10",
         MembershipRequest::kEntryMode,
         Mail,
         10,
         0,
         {9, 10},
         "1 2",
         false,
         kDataExceeded},
        {"e-mail group holding 9", MembershipRequest::kEntryMode, Mail, 10, 0, {9, 0}, "1", false, QString()},
        // Taken out and put back, a full group that holds the entry takes it again.
        {"full e-mail group holding this entry",
         MembershipRequest::kEntryMode,
         Mail,
         10,
         0,
         {10, 0},
         "1",
         false,
         QString(),
         10},
        {"fax group holding 200",
         MembershipRequest::kEntryMode,
         Fax,
         200,
         0,
         {200, 0},
         "1",
         false,
         kMembersFull},
        {"fax groups holding 199 and 0",
         MembershipRequest::kEntryMode,
         Fax,
         200,
         0,
         {199, 0},
         "1 2",
         false,
         QString()},
        {"PC Fax group holding 30",
         MembershipRequest::kEntryMode,
         PcFax,
         30,
         0,
         {30, 0},
         "1",
         false,
         kMembersFull},
        {"PC Fax group holding 29",
         MembershipRequest::kEntryMode,
         PcFax,
         30,
         0,
         {29, 0},
         "1",
         false,
         QString()},
        // Only the request's kind counts: a full fax group 1 does not block e-mail group 1.
        {"full group of another kind",
         MembershipRequest::kEntryMode,
         Mail,
         10,
         0,
         {0, 0},
         "1",
         false,
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no dialog and emptied books, so groups and members from an earlier
        // case cannot count against the next one.
        dialog.reset();
        books.Clear(kKindAll);
        const quint16 kind[] = {MembershipRequest::kPrinterFax, MembershipRequest::kPrinterMail,
                                MembershipRequest::kPcFax};
        // Groups 1 and 2 of the case's kind get groupMembers[0] and groupMembers[1] members, with
        // ids 1 to n. With entryId 10 and ten members, the group already holds the edited entry.
        for (quint16 id = 1; id <= 2; ++id) {
            const int members = c.groupMembers[id - 1];
            if (c.kind == Fax)
                putGroup<CAdrGroupAioFax>(books, id, members);
            else if (c.kind == Mail)
                putGroup<CAdrGroupAioEmail>(books, id, members);
            else
                putGroup<CAdrGroupPcFax>(books, id, members);
        }
        // For mail and PC fax, fax group 1 is filled to its capacity, so a passing mail case shows
        // that only groups of the request's kind are counted.
        if (c.kind != Fax)
            putGroup<CAdrGroupAioFax>(books, 1, CAdrGroupAioFax::kCapacity);

        const Keys added = keys(c.added);
        const Keys chosen = idRange(1, static_cast<quint16>(c.chosen));
        // Group mode offers the chosen ids, the added ids and an extra 300 that is never moved,
        // with the chosen ones current. For example, 9 + 2 of 10 offers 1 to 9, 50, 51 and 300.
        // Entry mode offers groups 1 to 3 with none current.
        MembershipRequest request = c.mode == MembershipRequest::kGroupMode
                                        ? groupModeRequest(chosen + added + Keys{300}, chosen, c.capacity)
                                        : groupModeRequest({1, 2, 3}, {}, c.capacity);
        // groupModeRequest always sets group mode, so the case's own mode is written over it here.
        request.mode = c.mode;
        request.kind = kind[c.kind];
        request.entryId = c.entryId;
        open(request);
        const Keys leftBefore = left->keys();
        const Keys rightBefore = right->keys();
        const qsizetype shownBefore = messages.shownBoxes().size();

        selectKeys(left, added);
        // The drag starts on the last added key and is released over the right list.
        if (c.byDrag)
            ListDrag(left, added.last(), right).releaseOver(right);
        else
            press("addButton");

        // shownBefore was taken after opening, so a box shown while the dialog opened does not
        // count toward the case.
        if (c.message.isEmpty()) {
            EXPECT_EQ(messages.shownBoxes().size(), shownBefore);
            // A passing move appends the added ids after the existing ones: chosen 1 to 9 plus 50
            // gives 1 to 9, then 50.
            EXPECT_EQ(right->keys(), rightBefore + added);
        } else {
            ASSERT_EQ(messages.shownBoxes().size(), shownBefore + 1);
            EXPECT_EQ(messages.shownBoxes().last().text, c.message);
            EXPECT_EQ(messages.shownBoxes().last().buttons, MessageButtons::Ok);
            EXPECT_EQ(right->keys(), rightBefore);
            EXPECT_EQ(left->keys(), leftBefore);
            EXPECT_EQ(selectedKeys(left), added) << "the selection stays for another try";
        }
    }
}

// Each way of moving: the moved items go to the end of the other list, only they selected there
// and the last one focused; in the list they left, the item that takes the focus is selected.
// The focus goes to the button of the move, or to the other list when the source is now empty.
TEST_F(MembershipPickerTest, MovingPutsTheSelectedItemsAtTheEndOfTheOtherList)
{
    const struct
    {
        RowMoveCase move;
        const char* focused;
    } cases[] = {
        {{"add one", true, "2", RowMove::AddButton, "1 3 4", "5 6 2", "2", 3}, "addButton"},
        {{"add two, in list order", true, "3 1", RowMove::AddButton, "2 4", "5 6 1 3", "1 3", 2},
         "addButton"},
        {{"add all", true, "1 2 3 4", RowMove::AddButton, "", "5 6 1 2 3 4", "1 2 3 4", -1}, "chosenList"},
        {{"delete one", false, "5", RowMove::DeleteButton, "1 2 3 4 5", "6", "5", 6}, "deleteButton"},
        {{"delete all", false, "6 5", RowMove::DeleteButton, "1 2 3 4 5 6", "", "5 6", -1}, "selectableList"},
        {{"double click left", true, "4", RowMove::DoubleClick, "1 2 3", "5 6 4", "4", 3}, "addButton"},
        {{"double click right", false, "6", RowMove::DoubleClick, "1 2 3 4 6", "5", "6", 5}, "deleteButton"},
        {{"drag to the right", true, "1 4", RowMove::Drag, "2 3", "5 6 1 4", "1 4", 3}, "addButton"},
        {{"drag to the left", false, "6", RowMove::Drag, "1 2 3 4 6", "5", "6", 5}, "deleteButton"},
    };
    for (const auto& [c, focused] : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a fresh dialog on 1 to 6 with 5 and 6 chosen, so the left starts as 1 2
        // 3 4 and the right as 5 6.
        open(groupModeRequest({1, 2, 3, 4, 5, 6}, {5, 6}, 10));
        runRowMove(c, *dialog, left, right);
        EXPECT_TRUE(child<QWidget>(*dialog, focused)->hasFocus());
    }
}

TEST_F(MembershipPickerTest, ADragDroppedAnywhereButTheOtherListMovesNothing)
{
    const struct
    {
        const char* name;
        const char* releasedOver;
    } cases[] = {
        {"back on the right list", "chosenList"}, {"on a button", "okButton"}, {"on the dialog", nullptr}};
    // Releases over the right list itself, over OK, or at a corner of the dialog all end the drag
    // without moving item 3, showing a box or closing the dialog; a release over OK does not press
    // it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(groupModeRequest({1, 2, 3}, {2, 3}, 10));
        selectKeys(right, {3});
        QWidget* over = c.releasedOver ? child<QWidget>(*dialog, c.releasedOver) : dialog.get();
        const QPoint point = c.releasedOver ? QPoint() : QPoint(2, 2);
        const ListDrag drag(right, 3, over, point);
        ASSERT_TRUE(right->isDragging());
        drag.releaseOver(over, point);
        EXPECT_FALSE(right->isDragging());
        EXPECT_EQ(left->keys(), (Keys{1}));
        EXPECT_EQ(right->keys(), (Keys{2, 3}));
        EXPECT_TRUE(messages.shownBoxes().isEmpty());
        EXPECT_TRUE(dialog->isVisible());
    }
}

TEST_F(MembershipPickerTest, EscapeDuringADragLeavesBothListsAndTheDialogAsTheyWere)
{
    open(groupModeRequest({1, 2, 3}, {3}, 10));
    selectKeys(left, {2});
    const ListDrag drag(left, 2, right);
    ASSERT_TRUE(left->isDragging());
    // The first Escape is taken by the drag: the dialog stays open, and the later release over the
    // right list moves nothing and keeps 2 selected. A second Escape, with no drag running,
    // rejects the dialog.
    QTest::keyClick(left, Qt::Key_Escape);
    EXPECT_FALSE(left->isDragging());
    EXPECT_TRUE(dialog->isVisible()) << "Escape ended the drag, not the dialog";
    drag.releaseOver(right);
    EXPECT_EQ(left->keys(), (Keys{1, 2}));
    EXPECT_EQ(right->keys(), (Keys{3}));
    EXPECT_EQ(selectedKeys(left), (Keys{2}));

    QTest::keyClick(left, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(MembershipPickerTest, HeaderClicksSortByIdNumericallyAndByCollatedName)
{
    MembershipRequest request;
    request.mode = MembershipRequest::kEntryMode;
    // Sorting by name ignores case and reads the full-width letter as a plain D: alpha, Bravo,
    // charlie, Delta gives 20 1 100 9. Sorting by id is numeric, 1 9 20 100, whereas text order
    // would put 100 before 20.
    request.selectable = {{100, QStringLiteral("charlie")},
                          {9, QStringLiteral("Ｄelta")},
                          {20, QStringLiteral("alpha")},
                          {1, QStringLiteral("Bravo")}};
    request.capacity = 10;
    openInEnglish(request);
    const struct
    {
        int clickedColumn;
        const char* order;
        int indicatorSection;
        Qt::SortOrder indicatorOrder;
    } clicks[] = {
        {1, "20 1 100 9", 1, Qt::AscendingOrder},  {1, "9 100 1 20", 1, Qt::DescendingOrder},
        {1, "20 1 100 9", 1, Qt::AscendingOrder},  {0, "1 9 20 100", 0, Qt::AscendingOrder},
        {0, "100 20 9 1", 0, Qt::DescendingOrder}, {1, "20 1 100 9", 1, Qt::AscendingOrder},
    };
    EXPECT_EQ(left->keys(), (Keys{1, 9, 20, 100}));
    // The left list opens sorted by id, with the sort indicator on column 0.
    EXPECT_EQ(left->header()->sortIndicatorSection(), 0);
    selectKeys(left, {9});
    // Clicking a column that is not the sort column starts ascending, and clicking the same column
    // again toggles the order, as the list of clicks shows.
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.order);
        clickHeader(left, click.clickedColumn);
        EXPECT_EQ(left->keys(), keys(click.order));
        EXPECT_TRUE(left->header()->isSortIndicatorShown());
        EXPECT_EQ(left->header()->sortIndicatorSection(), click.indicatorSection);
        EXPECT_EQ(left->header()->sortIndicatorOrder(), click.indicatorOrder);
        EXPECT_EQ(selectedKeys(left), (Keys{9})) << "sorting keeps the selection";
        EXPECT_EQ(currentKey(left), 9);
    }
    // The right list was never clicked and keeps its indicator on column 0.
    EXPECT_EQ(right->header()->sortIndicatorSection(), 0) << "each list sorts on its own";
}

TEST_F(MembershipPickerTest, OkReturnsTheRightListInDisplayOrderAndCancelNothing)
{
    // In the OK case the right holds 2 9 after opening and 2 9 4 after adding 4. One click on its
    // already ascending ID header turns it descending, 9 4 2, and OK returns that display order.
    // Cancel leaves the marker.
    const struct
    {
        const char* closing;
        QList<IdMember> expected;
    } cases[] = {
        {"okButton",
         {{9, QStringLiteral("Item 9")}, {4, QStringLiteral("Item 4")}, {2, QStringLiteral("Item 2")}}},
        {"cancelButton", {{99, QStringLiteral("left as it was")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closing);
        // result is reset for each case because OK overwrites it.
        result = {{99, QStringLiteral("left as it was")}};
        open(groupModeRequest({1, 2, 4, 9}, {2, 9}, 10));
        selectKeys(left, {4});
        press("addButton");
        clickHeader(right, 0);
        press(c.closing);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(result, c.expected);
    }

    // With nothing chosen OK gives an empty result.
    open(groupModeRequest({1, 2}, {2}, 10));
    selectKeys(right, {2});
    press("deleteButton");
    press("okButton");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(result.isEmpty());
}

TEST_F(MembershipPickerTest, KeyboardAloneMovesAndCloses)
{
    open(groupModeRequest({1, 2, 3}, {3}, 10));
    EXPECT_EQ(
        tabOrder(*dialog).join(QLatin1Char(' ')),
        QStringLiteral("selectableList addButton deleteButton chosenList okButton cancelButton helpButton"));
    // Alt+A adds the item selected at opening, Alt+D takes it out again; Alt+M and Alt+L move
    // between the lists.
    altClick(Qt::Key_A, "addButton");
    // The item selected at opening is 1, and it is appended after 3.
    EXPECT_EQ(right->keys(), (Keys{3, 1}));
    QTest::keyClick(dialog.get(), Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(right->hasFocus());
    altClick(Qt::Key_D, "deleteButton");
    // Taken out again, 1 goes to the end of the left list, giving 2 1 rather than id order.
    EXPECT_EQ(left->keys(), (Keys{2, 1}));
    QTest::keyClick(dialog.get(), Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(left->hasFocus());

    // Enter is OK.
    QTest::keyClick(left, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Only 3 remains chosen, so OK returns just that item.
    EXPECT_EQ(result, items({3}));
}

TEST_F(MembershipPickerTest, HelpOpensTheGroupMembershipPage)
{
    open(groupModeRequest({1}, {}, 10));
    // Help opens a help window without closing or hiding the dialog.
    press("helpButton");
    HelpWindow* help = shownHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/1008.html")));
    EXPECT_EQ(help->browser()->documentTitle(), QStringLiteral("Group Membership"));
    help->close();
    // Running posted DeferredDelete events lets any deletion queued for the closed help window
    // happen before the dialog is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog->isVisible());
}
} // namespace
