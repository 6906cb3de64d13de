// "Customize View" driven as a user does: buttons, double clicks, drags between the two lists
// with the mouse, keys, and what the dialog returns.
#include "app/DlgDisplayItemConfig.h"
#include "app/DlgListCtrl.h"
#include "app/HelpWindow.h"
#include "resources/StringTable.h"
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
using Keys = QList<quint16>;

// The choice as the document offers it: every column but Type and Register / Group.
ColumnChoice choiceShowing(const Keys& displayed)
{
    ColumnChoice choice;
    for (quint16 key = 2; key < 16; ++key)
        choice.columns.append({key, loadString(StringId(IDS_COLUMN_TYPE + key))});
    choice.displayed = displayed;
    choice.defaults = {2, 3, 4, 5};
    return choice;
}

const Keys kDefaultAvailable{6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Keys written as "2 3 4", to keep the rows of a table short.
Keys keys(const char* text)
{
    Keys keys;
    for (const QString& key : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        keys.append(key.toUShort());
    return keys;
}

class CustomizeViewTest : public ::testing::Test
{
protected:
    void open(const Keys& displayed = {2, 3, 4, 5})
    {
        dialog = std::make_unique<CDlgDisplayItemConfig>(choiceShowing(displayed));
        available = child<CDlgListCtrl>(*dialog, "availableList");
        shown = child<CDlgListCtrl>(*dialog, "displayedList");
        showActive(*dialog);
    }

    QPushButton* button(const char* name) const { return child<QPushButton>(*dialog, name); }
    void press(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }

    static QTreeWidgetItem* itemOf(CDlgListCtrl* list, quint16 key)
    {
        const qsizetype row = list->keys().indexOf(key);
        return row < 0 ? nullptr : list->item(static_cast<int>(row));
    }
    static QPoint centreOf(CDlgListCtrl* list, quint16 key)
    {
        QTreeWidgetItem* item = itemOf(list, key);
        EXPECT_NE(item, nullptr) << "no key " << key;
        return item ? list->visualItemRect(item).center() : QPoint();
    }
    static void clickItem(CDlgListCtrl* list, quint16 key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, centreOf(list, key));
    }
    // Clicks the first key, then Ctrl+clicks the others: they end up selected, the last focused.
    static void selectKeys(CDlgListCtrl* list, const Keys& keys)
    {
        for (qsizetype i = 0; i < keys.size(); ++i)
            clickItem(list, keys.at(i), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    }
    static Keys selectedKeys(CDlgListCtrl* list)
    {
        Keys keys;
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->isSelected())
                keys.append(list->keys().at(row));
        }
        return keys;
    }
    static int currentKey(CDlgListCtrl* list)
    {
        return list->currentRow() < 0 ? -1 : list->keys().at(list->currentRow());
    }

    // While the button is down the window system sends every mouse event to the list it went down
    // on, wherever the mouse is; QTest sends them to the widget it is given. So the drag's events
    // go to the source list, at the point over the widget they are meant for.
    void startDrag(CDlgListCtrl* source, quint16 key, QWidget* over, const QPoint& point = QPoint())
    {
        dragSource = source->viewport();
        const QPoint start = centreOf(source, key);
        QTest::mousePress(dragSource, Qt::LeftButton, {}, start);
        QTest::mouseMove(dragSource, start + QPoint(0, QApplication::startDragDistance() + 2));
        dragTo(over, point);
    }
    void dragTo(QWidget* over, const QPoint& point = QPoint()) const
    {
        QTest::mouseMove(dragSource, inDragSource(over, point));
    }
    void releaseOver(QWidget* over, const QPoint& point = QPoint()) const
    {
        QTest::mouseRelease(dragSource, Qt::LeftButton, {}, inDragSource(over, point));
    }
    QPoint inDragSource(QWidget* over, const QPoint& point) const
    {
        return dragSource->mapFromGlobal(over->mapToGlobal(point.isNull() ? over->rect().center() : point));
    }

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
    QWidget* dragSource = nullptr;
};

TEST_F(CustomizeViewTest, OpensWithTheChoiceTheFirstAvailableColumnSelected)
{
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
        EXPECT_EQ(list->verticalScrollBar()->maximum(), 0) << "every column fits";
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "every title fits";
    }
    EXPECT_EQ(dialog->displayedKeys(), (Keys{3, 14, 2}));
}

TEST_F(CustomizeViewTest, OpensWithNothingToSelectWhenEveryColumnIsShown)
{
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

    press("helpButton");
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shownHelp = std::find_if(windows.cbegin(), windows.cend(), [](QWidget* window) {
        return window->isVisible() && qobject_cast<HelpWindow*>(window);
    });
    ASSERT_NE(shownHelp, windows.cend());
    auto* help = qobject_cast<HelpWindow*>(*shownHelp);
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
    enum Move { Add, Delete, DoubleClick, Drag };
    const struct
    {
        const char* name;
        bool fromAvailable;
        const char* selected; // clicked in this order
        Move move;
        const char* displayed;
        const char* availableAfter;
        const char* targetSelected;
        int sourceFocus; // the key selected in the source afterwards; -1 none
    } cases[] = {
        {"add one", true, "6", Add, "2 3 4 5 6", "7 8 9 10 11 12 13 14 15", "6", 7},
        {"add two, in list order", true, "12 8", Add, "2 3 4 5 8 12", "6 7 9 10 11 13 14 15", "8 12", 9},
        {"add the last", true, "15", Add, "2 3 4 5 15", "6 7 8 9 10 11 12 13 14", "15", 14},
        {"delete two", false, "5 3", Delete, "2 4", "6 7 8 9 10 11 12 13 14 15 3 5", "3 5", 4},
        {"delete all", false, "2 3 4 5", Delete, "", "6 7 8 9 10 11 12 13 14 15 2 3 4 5", "2 3 4 5", -1},
        {"double click available", true, "9", DoubleClick, "2 3 4 5 9", "6 7 8 10 11 12 13 14 15", "9", 10},
        {"double click displayed", false, "2", DoubleClick, "3 4 5", "6 7 8 9 10 11 12 13 14 15 2", "2", 3},
        {"drag to displayed", true, "7 10", Drag, "2 3 4 5 7 10", "6 8 9 11 12 13 14 15", "7 10", 11},
        {"drag to available", false, "4", Drag, "2 3 5", "6 7 8 9 10 11 12 13 14 15 4", "4", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        CDlgListCtrl* source = c.fromAvailable ? available : shown;
        CDlgListCtrl* target = c.fromAvailable ? shown : available;
        const Keys selected = keys(c.selected);
        selectKeys(source, selected);
        switch (c.move) {
        case Add:
            press("addButton");
            break;
        case Delete:
            press("deleteButton");
            break;
        case DoubleClick:
            QTest::mouseDClick(source->viewport(), Qt::LeftButton, {}, centreOf(source, selected.last()));
            break;
        case Drag:
            startDrag(source, selected.last(), target);
            releaseOver(target);
            break;
        }
        EXPECT_EQ(shown->keys(), keys(c.displayed));
        EXPECT_EQ(available->keys(), keys(c.availableAfter));
        EXPECT_EQ(selectedKeys(target), keys(c.targetSelected));
        EXPECT_EQ(currentKey(target), keys(c.targetSelected).last());
        EXPECT_EQ(selectedKeys(source),
                  c.sourceFocus < 0 ? Keys{} : Keys{static_cast<quint16>(c.sourceFocus)});
        EXPECT_EQ(currentKey(source), c.sourceFocus);
        EXPECT_EQ(button("addButton")->isEnabled(), !selectedKeys(available).isEmpty());
        EXPECT_EQ(button("deleteButton")->isEnabled(), !selectedKeys(shown).isEmpty());
        EXPECT_TRUE(dialog->isVisible());
    }
}

TEST_F(CustomizeViewTest, ADragShowsWhereItMayDropAndMovesNothingOutsideTheOtherList)
{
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
        startDrag(available, 9, shown);
        ASSERT_TRUE(available->isDragging());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
        auto* image = child<QLabel>(*dialog, "dragImage");
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->pixmap().isNull());
        dragTo(over, point);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), c.cursor);
        releaseOver(over, point);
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
    startDrag(available, 6, shown);
    ASSERT_TRUE(available->isDragging());
    QTest::keyClick(available, Qt::Key_Escape);
    EXPECT_FALSE(available->isDragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(child<QLabel>(*dialog, "dragImage"), nullptr);
    // The rest of the press does nothing, also when let go over the other list.
    dragTo(shown, shown->rect().center() + QPoint(0, 5));
    releaseOver(shown);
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
    startDrag(available, 6, shown);
    ASSERT_TRUE(available->isDragging());
    QWidget other;
    showActive(other);
    EXPECT_FALSE(available->isDragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the mouse is no longer held by the dialog";
    EXPECT_EQ(child<QLabel>(*dialog, "dragImage"), nullptr);
    releaseOver(shown);
    EXPECT_EQ(shown->keys(), (Keys{2, 3, 4, 5}));
}

TEST_F(CustomizeViewTest, UpAndDownMoveTheOneSelectedColumn)
{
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

    selectKeys(shown, {3});
    press("upButton");
    EXPECT_EQ(shown->keys(), (Keys{3, 2, 4, 5}));
    EXPECT_EQ(selectedKeys(shown), (Keys{3}));
    EXPECT_EQ(currentKey(shown), 3);
    EXPECT_EQ(buttonStates(), QStringLiteral("1101")) << "at the top";
    press("downButton");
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
    EXPECT_EQ(dialog->displayedKeys(), (Keys{2, 3, 4, 5, 6})) << "what OK would have returned";
}
} // namespace
