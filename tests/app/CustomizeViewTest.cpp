// "Customize View" driven as a user does: buttons, double clicks, drags between the two lists
// with the mouse, keys, and what the dialog returns.
#include "app/DlgDisplayItemConfig.h"
#include "app/DlgListCtrl.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/DlgListDriver.h"
#include "support/HelpDriver.h"
#include "support/WidgetDriver.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
using Keys = RowKeys;

// The choice as the document offers it: every column but Type and Register / Group.
ColumnChoice choiceShowing(const Keys& displayed)
{
    // Keys 2 to 15 give 14 columns, each titled from the string table at IDS_COLUMN_TYPE plus the
    // key; keys 2 to 5 are the defaults that Reset brings back.
    ColumnChoice choice;
    for (quint16 key = 2; key < 16; ++key)
        choice.columns.append({key, loadString(StringId(IDS_COLUMN_TYPE + key))});
    choice.displayed = displayed;
    choice.defaults = {2, 3, 4, 5};
    return choice;
}

// These are the keys outside the default displayed set, in key order. The available list holds
// them after opening on the defaults or after Reset.
const Keys kDefaultAvailable{6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

class CustomizeViewTest : public ::testing::Test
{
protected:
    // Builds a new dialog on each call, replacing any earlier one, and shows it active so focus
    // and key tests work.
    void open(const Keys& displayed = {2, 3, 4, 5})
    {
        dialog = std::make_unique<CDlgDisplayItemConfig>(choiceShowing(displayed));
        available = child<CDlgListCtrl>(*dialog, "availableList");
        shown = child<CDlgListCtrl>(*dialog, "displayedList");
        showActive(*dialog);
    }

    QPushButton* button(const char* name) const { return child<QPushButton>(*dialog, name); }
    void press(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }

    // The enabled state of Add, Delete, Up and Down, as "1010".
    QString buttonStates() const
    {
        QString states;
        for (const char* name : {"addButton", "deleteButton", "upButton", "downButton"})
            states.append(button(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0'));
        return states;
    }

    std::unique_ptr<CDlgDisplayItemConfig> dialog;
    CDlgListCtrl* available = nullptr;
    CDlgListCtrl* shown = nullptr;
};

TEST_F(CustomizeViewTest, OpensWithTheChoiceTheFirstAvailableColumnSelected)
{
    // Displayed keeps the given order 3, 14, 2, while available lists the rest in key order. Its
    // first row, key 4, starts selected and current. Only Add is enabled because nothing in the
    // displayed list is selected.
    open({3, 14, 2});
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Customize View"));
    EXPECT_EQ(shown->keys(), (Keys{3, 14, 2}));
    EXPECT_EQ(shown->item(0)->text(0), QStringLiteral("Name"));
    EXPECT_EQ(available->keys(), (Keys{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15}));
    EXPECT_EQ(available->item(0)->text(0), QStringLiteral("Register / Group Information"));
    EXPECT_EQ(selectedKeys(available), (Keys{4}));
    EXPECT_EQ(currentKey(available), 4);
    EXPECT_TRUE(selectedKeys(shown).isEmpty());
    EXPECT_TRUE(available->hasFocus());
    EXPECT_EQ(buttonStates(), QStringLiteral("1000"));
    for (CDlgListCtrl* list : {available, shown}) {
        // A scroll bar maximum of 0 means the list never has to scroll.
        EXPECT_EQ(list->verticalScrollBar()->maximum(), 0) << "every column fits";
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "every title fits";
    }
    // displayedKeys already reports the list before OK is pressed.
    EXPECT_EQ(dialog->displayedKeys(), (Keys{3, 14, 2}));
}

TEST_F(CustomizeViewTest, OpensWithNothingToSelectWhenEveryColumnIsShown)
{
    // All 14 keys, in reverse, are kept in that order; with the available list empty and nothing
    // selected, every button is disabled.
    const Keys all{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    open(all);
    EXPECT_EQ(available->count(), 0);
    EXPECT_EQ(shown->keys(), all);
    EXPECT_EQ(buttonStates(), QStringLiteral("0000"));
}

TEST_F(CustomizeViewTest, TabOrderMnemonicsAndHelp)
{
    open();
    EXPECT_EQ(
        tabOrder(*dialog).join(QLatin1Char(' ')),
        QStringLiteral("availableList addButton deleteButton resetButton displayedList upButton downButton "
                       "okButton cancelButton helpButton"));
    const struct
    {
        Qt::Key key;
        const char* focused;
    } mnemonics[] = {{Qt::Key_S, "availableList"}, {Qt::Key_I, "displayedList"}};
    for (const auto& m : mnemonics) {
        SCOPED_TRACE(m.focused);
        // Focus moves to OK first, so a mnemonic that did nothing would fail the check.
        button("okButton")->setFocus();
        QTest::keyClick(dialog.get(), m.key, Qt::AltModifier);
        EXPECT_TRUE(child<QWidget>(*dialog, m.focused)->hasFocus());
    }
    const struct
    {
        const char* name;
        const char* text;
    } texts[] = {{"addButton", "&Add >>"}, {"deleteButton", "<< &Delete"}, {"upButton", "&Up"},
                 {"downButton", "Do&wn"},  {"resetButton", "&Reset"},      {"helpButton", "&Help"}};
    for (const auto& t : texts)
        EXPECT_EQ(button(t.name)->text(), QLatin1String(t.text));

    // Help opens page 1011 while the dialog stays open.
    press("helpButton");
    HelpWindow* help = shownHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/1011.html")));
    EXPECT_EQ(help->browser()->documentTitle(), QStringLiteral("Customize View"));
    EXPECT_TRUE(dialog->isVisible());
    help->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each way of moving columns: the moved ones go to the end of the other list, only they
// selected there and the last one focused; in the list they left, the item that takes the focus
// is selected.
TEST_F(CustomizeViewTest, MovingPutsTheSelectedColumnsAtTheEndOfTheOtherList)
{
    // The first list is the available one.
    const RowMoveCase cases[] = {
        {"add one", true, "6", RowMove::AddButton, "7 8 9 10 11 12 13 14 15", "2 3 4 5 6", "6", 7},
        {"add two, in list order", true, "12 8", RowMove::AddButton, "6 7 9 10 11 13 14 15", "2 3 4 5 8 12",
         "8 12", 9},
        {"add the last", true, "15", RowMove::AddButton, "6 7 8 9 10 11 12 13 14", "2 3 4 5 15", "15", 14},
        {"delete two", false, "5 3", RowMove::DeleteButton, "6 7 8 9 10 11 12 13 14 15 3 5", "2 4", "3 5", 4},
        {"delete all", false, "2 3 4 5", RowMove::DeleteButton, "6 7 8 9 10 11 12 13 14 15 2 3 4 5", "",
         "2 3 4 5", -1},
        {"double click available", true, "9", RowMove::DoubleClick, "6 7 8 10 11 12 13 14 15", "2 3 4 5 9",
         "9", 10},
        {"double click displayed", false, "2", RowMove::DoubleClick, "6 7 8 9 10 11 12 13 14 15 2", "3 4 5",
         "2", 3},
        {"drag to displayed", true, "7 10", RowMove::Drag, "6 8 9 11 12 13 14 15", "2 3 4 5 7 10", "7 10",
         11},
        {"drag to available", false, "4", RowMove::Drag, "6 7 8 9 10 11 12 13 14 15 4", "2 3 5", "4", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a freshly opened dialog on the defaults.
        open();
        runRowMove(c, *dialog, available, shown);
    }
}

TEST_F(CustomizeViewTest, ADragShowsWhereItMayDropAndMovesNothingOutsideTheOtherList)
{
    // Releasing over its own list, over a button, or over the bare dialog moves nothing; only the
    // cursor shown while hovering differs.
    const struct
    {
        const char* name;
        const char* releasedOver;
        Qt::CursorShape cursor;
    } cases[] = {
        {"over its own list", "availableList", Qt::DragMoveCursor},
        {"over a button", "resetButton", Qt::ForbiddenCursor},
        {"over the dialog", nullptr, Qt::ForbiddenCursor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        selectKeys(available, {8, 9});
        QWidget* over = c.releasedOver ? child<QWidget>(*dialog, c.releasedOver) : dialog.get();
        const QPoint point = c.releasedOver ? QPoint() : QPoint(2, 2);
        // The drag starts from key 9, one of the two selected rows.
        const ListDrag drag(available, 9, shown);
        ASSERT_TRUE(available->isDragging());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
        auto* image = child<QLabel>(*dialog, "dragImage");
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->pixmap().isNull());
        drag.moveTo(over, point);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), c.cursor);
        // However the drag ends, the cursor override is removed and the dragImage label is
        // destroyed.
        drag.releaseOver(over, point);
        EXPECT_FALSE(available->isDragging());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(child<QLabel>(*dialog, "dragImage"), nullptr);
        EXPECT_EQ(shown->keys(), (Keys{2, 3, 4, 5}));
        EXPECT_EQ(available->keys(), kDefaultAvailable);
        EXPECT_EQ(selectedKeys(available), (Keys{8, 9})) << "the selection stays as the drag found it";
    }
}

TEST_F(CustomizeViewTest, EscapeDuringADragCancelsOnlyTheDrag)
{
    open();
    selectKeys(available, {6});
    const ListDrag drag(available, 6, shown);
    ASSERT_TRUE(available->isDragging());
    // Escape during a drag ends only the drag; the dialog stays open.
    QTest::keyClick(available, Qt::Key_Escape);
    EXPECT_FALSE(available->isDragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(child<QLabel>(*dialog, "dragImage"), nullptr);
    // The rest of the press does nothing, also when let go over the other list.
    drag.moveTo(shown, shown->rect().center() + QPoint(0, 5));
    drag.releaseOver(shown);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(shown->keys(), (Keys{2, 3, 4, 5}));
    EXPECT_EQ(selectedKeys(available), (Keys{6}));

    // Without a drag Escape closes the dialog as Cancel.
    QTest::keyClick(available, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(CustomizeViewTest, ADragEndsWhenAnotherWindowTakesOver)
{
    open();
    const ListDrag drag(available, 6, shown);
    ASSERT_TRUE(available->isDragging());
    // Activating another window takes activation from the dialog, which ends the drag just as
    // Escape does.
    QWidget other;
    showActive(other);
    EXPECT_FALSE(available->isDragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the mouse is no longer held by the dialog";
    EXPECT_EQ(child<QLabel>(*dialog, "dragImage"), nullptr);
    // Releasing over the displayed list after that moves nothing.
    drag.releaseOver(shown);
    EXPECT_EQ(shown->keys(), (Keys{2, 3, 4, 5}));
}

TEST_F(CustomizeViewTest, UpAndDownMoveTheOneSelectedColumn)
{
    // Up needs one selected row that is not the first, and Down one that is not the last;
    // selecting two disables both. Delete is enabled by any selection in the displayed list.
    const struct
    {
        Keys selected;
        const char* states; // Add, Delete, Up, Down
    } enabling[] = {
        {{2}, "1101"},
        {{3}, "1111"},
        {{5}, "1110"},
        {{3, 4}, "1100"},
    };
    open();
    for (const auto& e : enabling) {
        SCOPED_TRACE(e.states);
        selectKeys(shown, e.selected);
        EXPECT_EQ(buttonStates(), QLatin1String(e.states));
    }
    shown->clearSelection();
    EXPECT_EQ(buttonStates(), QStringLiteral("1000"));

    // Key 3 moves from second place to first; it stays selected and current, and the enable states
    // follow its new place.
    selectKeys(shown, {3});
    press("upButton");
    EXPECT_EQ(shown->keys(), (Keys{3, 2, 4, 5}));
    EXPECT_EQ(selectedKeys(shown), (Keys{3}));
    EXPECT_EQ(currentKey(shown), 3);
    EXPECT_EQ(buttonStates(), QStringLiteral("1101")) << "at the top";
    press("downButton");
    // The three Down presses take 3 from the top to the bottom: 2 3 4 5, then 2 4 3 5, then 2 4 5
    // 3.
    press("downButton");
    press("downButton");
    EXPECT_EQ(shown->keys(), (Keys{2, 4, 5, 3}));
    EXPECT_EQ(selectedKeys(shown), (Keys{3}));
    EXPECT_EQ(currentKey(shown), 3);
    EXPECT_EQ(buttonStates(), QStringLiteral("1110")) << "at the bottom";
}

TEST_F(CustomizeViewTest, ResetThenOkGivesTheDefaultColumns)
{
    open({14, 3});
    selectKeys(available, {6});
    press("addButton");
    // Reset discards both the opening choice 14, 3 and the added 6, and leaves nothing selected,
    // so every button is disabled.
    press("resetButton");
    EXPECT_EQ(shown->keys(), (Keys{2, 3, 4, 5}));
    EXPECT_EQ(available->keys(), kDefaultAvailable);
    EXPECT_EQ(buttonStates(), QStringLiteral("0000"));
    press("okButton");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->displayedKeys(), (Keys{2, 3, 4, 5}));
}

TEST_F(CustomizeViewTest, OkReturnsTheDisplayedColumnsAndCancelRejects)
{
    const struct
    {
        const char* closing;
        QDialog::DialogCode result;
    } cases[] = {{"okButton", QDialog::Accepted}, {"cancelButton", QDialog::Rejected}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closing);
        open();
        // "Phone Number" is the first available column, selected at opening.
        press("addButton");
        press(c.closing);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), c.result);
    }
    // dialog now holds the one closed by Cancel, yet displayedKeys still includes the added 6:
    // Cancel does not roll the list back.
    EXPECT_EQ(dialog->displayedKeys(), (Keys{2, 3, 4, 5, 6})) << "what OK would have returned";
}
} // namespace
