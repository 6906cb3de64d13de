#include "app/DlgListCtrl.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace
{
constexpr int kKeyRole = Qt::UserRole;

bool isOver(const QWidget* list, const QPoint& globalPosition)
{
    return list->rect().contains(list->mapFromGlobal(globalPosition));
}
} // namespace

CDlgListCtrl::CDlgListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
}

QTreeWidgetItem* CDlgListCtrl::appendRow(quint16 key, const QStringList& texts, const QIcon& icon)
{
    auto* item = new QTreeWidgetItem(texts);
    item->setData(0, kKeyRole, key);
    if (!icon.isNull())
        item->setIcon(0, icon);
    addTopLevelItem(item);
    return item;
}

quint16 CDlgListCtrl::keyOf(const QTreeWidgetItem* row)
{
    return row->data(0, kKeyRole).value<quint16>();
}

QList<quint16> CDlgListCtrl::keys() const
{
    QList<quint16> keys;
    for (int row = 0; row < count(); ++row)
        keys.append(keyOf(item(row)));
    return keys;
}

int CDlgListCtrl::row(const QTreeWidgetItem* item) const
{
    return indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
}

int CDlgListCtrl::currentRow() const
{
    const QTreeWidgetItem* focus = currentItem();
    return focus ? row(focus) : -1;
}

void CDlgListCtrl::moveSelectedTo(CDlgListCtrl& target)
{
    // The focus passes on as in the lists users know: to the next item that stays, else to the
    // nearest one above. Pressing Add again then takes the next column down.
    QTreeWidgetItem* focus = currentItem();
    if (focus && focus->isSelected()) {
        const int focusRow = row(focus);
        focus = nullptr;
        for (int below = focusRow + 1; below < count() && !focus; ++below) {
            if (!item(below)->isSelected())
                focus = item(below);
        }
        for (int above = focusRow - 1; above >= 0 && !focus; --above) {
            if (!item(above)->isSelected())
                focus = item(above);
        }
    }
    QList<QTreeWidgetItem*> moved;
    for (int index = count() - 1; index >= 0; --index) {
        if (item(index)->isSelected())
            moved.prepend(takeTopLevelItem(index));
    }
    if (moved.isEmpty())
        return;
    if (focus)
        setCurrentItem(focus, 0, QItemSelectionModel::ClearAndSelect);
    target.appendMoved(moved);
}

void CDlgListCtrl::appendMoved(const QList<QTreeWidgetItem*>& items)
{
    clearSelection();
    for (QTreeWidgetItem* item : items) {
        addTopLevelItem(item);
        item->setSelected(true);
    }
    setCurrentItem(items.last(), 0, QItemSelectionModel::NoUpdate);
    scrollToItem(items.last());
}

void CDlgListCtrl::moveSelectedBy(int offset)
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.size() != 1)
        return;
    const int from = row(selected.first());
    const int to = from + offset;
    if (to < 0 || to >= count())
        return;
    QTreeWidgetItem* moving = takeTopLevelItem(from);
    insertTopLevelItem(to, moving);
    setCurrentItem(moving, 0, QItemSelectionModel::ClearAndSelect);
}

void CDlgListCtrl::mousePressEvent(QMouseEvent* event)
{
    // A press on a selected item keeps the whole selection (the item view decides on release),
    // so that several items can be dragged at once.
    QTreeWidget::mousePressEvent(event);
    // A press starts afresh, also after a drag whose release went to another window.
    m_drag = DragState::None;
    const QPoint position = event->position().toPoint();
    const QTreeWidgetItem* pressed = itemAt(position);
    if (event->button() == Qt::LeftButton && pressed && pressed->isSelected()) {
        m_drag = DragState::Pressed;
        m_pressPosition = position;
    }
}

void CDlgListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    switch (m_drag) {
    case DragState::None:
        QTreeWidget::mouseMoveEvent(event);
        return;
    case DragState::Pressed:
        // Moving with the button down would otherwise select the items passed over.
        if ((position - m_pressPosition).manhattanLength() >= QApplication::startDragDistance())
            startDrag(m_pressPosition);
        break;
    case DragState::Dragging:
    case DragState::Cancelled:
        break;
    }
    if (isDragging())
        followMouse(event->globalPosition().toPoint());
}

void CDlgListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    const DragState drag = m_drag;
    m_drag = DragState::None;
    switch (drag) {
    case DragState::None:
    case DragState::Pressed:
        QTreeWidget::mouseReleaseEvent(event);
        return;
    case DragState::Dragging:
        endDrag(DragState::None);
        // Only a release over the other list moves anything; over this one or elsewhere the drag
        // just ends.
        if (m_dropTarget && isOver(m_dropTarget, event->globalPosition().toPoint()))
            emit dropRequested();
        return;
    case DragState::Cancelled:
        return;
    }
}

void CDlgListCtrl::keyPressEvent(QKeyEvent* event)
{
    // Escape during a drag ends the drag only; otherwise it reaches the dialog and closes it.
    if (isDragging() && event->key() == Qt::Key_Escape) {
        endDrag(DragState::Cancelled);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CDlgListCtrl::focusOutEvent(QFocusEvent* event)
{
    // Another window taking over never lets the release reach this list: the drag ends here.
    if (isDragging())
        endDrag(DragState::Cancelled);
    QTreeWidget::focusOutEvent(event);
}

void CDlgListCtrl::startDrag(const QPoint& position)
{
    m_drag = DragState::Dragging;
    const QTreeWidgetItem* dragged = itemAt(position);
    m_dragImage = new QLabel(window());
    m_dragImage->setObjectName(QStringLiteral("dragImage"));
    m_dragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (dragged)
        m_dragImage->setPixmap(viewport()->grab(visualItemRect(dragged)));
    m_dragImage->adjustSize();
    m_dragImage->show();
    m_dragImage->raise();
    QApplication::setOverrideCursor(Qt::DragMoveCursor);
}

void CDlgListCtrl::followMouse(const QPoint& globalPosition)
{
    if (m_dragImage)
        m_dragImage->move(m_dragImage->parentWidget()->mapFromGlobal(globalPosition));
    const bool overList =
        isOver(this, globalPosition) || (m_dropTarget && isOver(m_dropTarget, globalPosition));
    QApplication::changeOverrideCursor(overList ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void CDlgListCtrl::endDrag(DragState after)
{
    m_drag = after;
    delete m_dragImage;
    QApplication::restoreOverrideCursor();
}
