#pragma once

// Selecting and dragging rows of the two-list dialogs' lists (CDlgListCtrl) with the mouse, as a
// user does, in the GUI suites.
#include "app/DlgListCtrl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using RowKeys = QList<quint16>;

// Keys written as "2 3 4", to keep the rows of a table short.
inline RowKeys keys(const char* text)
{
    RowKeys keys;
    for (const QString& key : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        keys.append(key.toUShort());
    return keys;
}

inline QTreeWidgetItem* rowOf(const CDlgListCtrl* list, quint16 key)
{
    const qsizetype row = list->keys().indexOf(key);
    return row < 0 ? nullptr : list->item(static_cast<int>(row));
}

inline QPoint centreOf(CDlgListCtrl* list, quint16 key)
{
    QTreeWidgetItem* row = rowOf(list, key);
    EXPECT_NE(row, nullptr) << "no key " << key;
    return row ? list->visualItemRect(row).center() : QPoint();
}

inline void clickRow(CDlgListCtrl* list, quint16 key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, centreOf(list, key));
}

// Clicks the first key, then Ctrl+clicks the others: they end up selected, the last focused.
inline void selectKeys(CDlgListCtrl* list, const RowKeys& keys)
{
    for (qsizetype i = 0; i < keys.size(); ++i)
        clickRow(list, keys.at(i), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
}

inline RowKeys selectedKeys(const CDlgListCtrl* list)
{
    RowKeys keys;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            keys.append(CDlgListCtrl::keyOf(list->item(row)));
    }
    return keys;
}

inline int currentKey(const CDlgListCtrl* list)
{
    return list->currentRow() < 0 ? -1 : list->keys().at(list->currentRow());
}

// A drag with the mouse from a row of one list.
//
// While the button is down the window system sends every mouse event to the list it went down
// on, wherever the mouse is; QTest sends them to the widget it is given. So the drag's events
// go to the source list, at the point over the widget they are meant for (its centre when no
// point is given).
class ListDrag
{
public:
    ListDrag(CDlgListCtrl* source, quint16 key, QWidget* over, const QPoint& point = QPoint())
        : m_source(source->viewport())
    {
        const QPoint start = centreOf(source, key);
        QTest::mousePress(m_source, Qt::LeftButton, {}, start);
        QTest::mouseMove(m_source, start + QPoint(0, QApplication::startDragDistance() + 2));
        moveTo(over, point);
    }

    void moveTo(QWidget* over, const QPoint& point = QPoint()) const
    {
        QTest::mouseMove(m_source, inSource(over, point));
    }
    void releaseOver(QWidget* over, const QPoint& point = QPoint()) const
    {
        QTest::mouseRelease(m_source, Qt::LeftButton, {}, inSource(over, point));
    }

private:
    QPoint inSource(QWidget* over, const QPoint& point) const
    {
        return m_source->mapFromGlobal(over->mapToGlobal(point.isNull() ? over->rect().center() : point));
    }

    QWidget* m_source;
};

// The ways a user moves the selected rows of one list to the other.
enum class RowMove {
    AddButton,    // "addButton" of the dialog
    DeleteButton, // "deleteButton" of the dialog
    DoubleClick,  // on the row grabbed
    Drag,         // the row grabbed, dropped on the target
};

// A move of rows between the two lists, and what it leaves behind.
struct RowMoveCase
{
    const char* name;
    bool fromFirst;       // from the first list (the offered items) to the second
    const char* selected; // clicked in this order
    RowMove move;
    const char* firstAfter;
    const char* secondAfter;
    const char* targetSelected;
    int sourceFocus; // the key selected in the source afterwards; -1 none
};

inline void moveRows(RowMove move, QWidget& dialog, CDlgListCtrl* source, CDlgListCtrl* target,
                     quint16 grabbed)
{
    switch (move) {
    case RowMove::AddButton:
    case RowMove::DeleteButton: {
        const char* name = move == RowMove::AddButton ? "addButton" : "deleteButton";
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton);
        break;
    }
    case RowMove::DoubleClick:
        QTest::mouseDClick(source->viewport(), Qt::LeftButton, {}, centreOf(source, grabbed));
        break;
    case RowMove::Drag:
        ListDrag(source, grabbed, target).releaseOver(target);
        break;
    }
}

// Selects the case's rows and moves them as the case says; then checks both lists, and that only
// the moved rows are selected in the target, the last one focused, and in the source the row that
// took the focus, if any. Add and Delete are enabled exactly while their list has a selection.
inline void runRowMove(const RowMoveCase& c, QWidget& dialog, CDlgListCtrl* first, CDlgListCtrl* second)
{
    CDlgListCtrl* source = c.fromFirst ? first : second;
    CDlgListCtrl* target = c.fromFirst ? second : first;
    const RowKeys selected = keys(c.selected);
    selectKeys(source, selected);
    moveRows(c.move, dialog, source, target, selected.last());
    EXPECT_EQ(first->keys(), keys(c.firstAfter));
    EXPECT_EQ(second->keys(), keys(c.secondAfter));
    const RowKeys moved = keys(c.targetSelected);
    EXPECT_EQ(selectedKeys(target), moved);
    EXPECT_EQ(currentKey(target), moved.isEmpty() ? -1 : moved.last());
    EXPECT_EQ(selectedKeys(source),
              c.sourceFocus < 0 ? RowKeys{} : RowKeys{static_cast<quint16>(c.sourceFocus)});
    EXPECT_EQ(currentKey(source), c.sourceFocus);
    const auto enabled = [&dialog](const char* name) {
        return dialog.findChild<QAbstractButton*>(QLatin1String(name))->isEnabled();
    };
    EXPECT_EQ(enabled("addButton"), first->hasSelection());
    EXPECT_EQ(enabled("deleteButton"), second->hasSelection());
    EXPECT_TRUE(dialog.isVisible());
}
