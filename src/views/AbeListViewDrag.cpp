// The list as the source of a drag of its selected rows, and as a target for them on its group
// rows; the drop itself is the document's.
#include "views/AbeListView.h"

#include "views/EntryListModel.h"
#include "views/ListDocument.h"
#include "views/ListDragRules.h"
#include "views/ListDragSession.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace
{
// The drag-scroll timer's period. While a drag runs, scrollDuringDrag checks the pointer's row
// every 50 ms, so an edge scrolls at most twenty rows a second.
constexpr int kDragScrollIntervalMs = 50;
} // namespace

// The view's own handlers below do the dragging and dropping. Qt's drop indicator stays off
// because drawRow marks the group row that would take the drop.
void CAbeListView::setUpDrag()
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(false);
    m_dragScroll->setInterval(kDragScrollIntervalMs);
    connect(m_dragScroll, &QTimer::timeout, this, &CAbeListView::scrollDuringDrag);
}

void CAbeListView::startDrag(Qt::DropActions)
{
    // A drag starts only with the left button held. Its start point is the cursor's present place
    // in the viewport.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return;
    const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
    if (!beginDrag(at))
        return;
    QDrag drag(this);
    // The mime data carries the session, so a target reads the dragged keys through liveSessionOf.
    drag.setMimeData(new ListDragData(m_drag));
    const QPixmap image = dragImage(at);
    if (!image.isNull()) {
        drag.setPixmap(image);
        // The hot spot keeps the pointer on the same spot of the row image. For example, a press
        // at (30, 47) in a first-column cell whose rectangle starts at (0, 40) gives a hot spot of
        // (30, 7).
        drag.setHotSpot(at - visualRect(indexAt(at)).topLeft());
    }
    // A drop reaches the target's dropEvent while this runs; Escape or a release elsewhere just
    // returns.
    drag.exec(Qt::CopyAction);
    // Whether the drag was dropped or cancelled, the session and the scrolling end here. Any drop
    // has already gone to the document in dropEvent.
    endDrag();
}

bool CAbeListView::beginDrag(const QPoint& at)
{
    // A second drag is refused while a session runs, and so is a selection the session will not
    // begin with.
    if (m_drag->isDragging() || !m_drag->begin(selectedKeys()))
        return false;
    m_dragPosition = at;
    showDropTarget(-1);
    m_dragScroll->start();
    return true;
}

void CAbeListView::endDrag()
{
    m_dragScroll->stop();
    // (-1, -1) lies outside the viewport, so indexAt finds no row there and scrollDuringDrag stops
    // scrolling.
    m_dragPosition = QPoint(-1, -1);
    showDropTarget(-1);
    m_drag->end();
}

QPixmap CAbeListView::dragImage(const QPoint& at) const
{
    const QModelIndex index = indexAt(at);
    if (!index.isValid())
        return QPixmap();
    // The grab spans the whole row width, whatever cell the pointer is on.
    const QRect row(0, visualRect(index).top(), viewport()->width(), visualRect(index).height());
    return viewport()->grab(row);
}

void CAbeListView::showDropTarget(int row)
{
    // Every move event calls this, so the viewport repaints only when the target row changes.
    if (row == m_dropRow)
        return;
    m_dropRow = row;
    viewport()->update();
}

void CAbeListView::dragEnterEvent(QDragEnterEvent* event)
{
    // Entering is judged like a move, so the highlight shows at once.
    dragMoveEvent(event);
}

void CAbeListView::dragMoveEvent(QDragMoveEvent* event)
{
    // Drags without a live list session are refused.
    const ListDragSession* session = ListDragData::liveSessionOf(event->mimeData());
    if (!session) {
        event->ignore();
        return;
    }
    m_dragPosition = event->position().toPoint();
    const QModelIndex index = indexAt(m_dragPosition);
    // Only a row whose key groupAcceptsDrop takes for the session's mask becomes the target. Blank
    // space and any other row clear the highlight and refuse the drop.
    const bool accepted = index.isValid() && groupAcceptsDrop(m_model->keyAt(index.row()), session->mask());
    showDropTarget(accepted ? index.row() : -1);
    if (!accepted) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void CAbeListView::dragLeaveEvent(QDragLeaveEvent* event)
{
    // Over the tree the list neither highlights nor scrolls.
    m_dragPosition = QPoint(-1, -1);
    showDropTarget(-1);
    event->accept();
}

void CAbeListView::dropEvent(QDropEvent* event)
{
    const ListDragSession* session = ListDragData::liveSessionOf(event->mimeData());
    // The row is read first because showDropTarget(-1) resets m_dropRow.
    const int row = m_dropRow;
    showDropTarget(-1);
    if (!session || row < 0 || !m_document) {
        event->ignore();
        return;
    }
    const ListItemKey group = m_model->keyAt(row);
    const QList<quint16> ids = groupDropIds(session->keys(), group);
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The document adds the records; the list itself changes nothing here.
    m_document->addToGroup(ids, group);
}

void CAbeListView::scrollDuringDrag()
{
    const QModelIndex under = indexAt(m_dragPosition);
    // Nothing scrolls unless a drag runs and the last pointer position lies over a row.
    if (!m_drag->isDragging() || !under.isValid())
        return;
    const QModelIndex firstShown = indexAt(QPoint(0, 0));
    const QModelIndex lastShown = indexAt(QPoint(0, viewport()->height() - 1));
    const int rowCount = m_model->rowCount();
    int step = 0;
    // The list scrolls up on the first visible row unless that is row 0, and down on the last
    // visible row unless it is the model's last. For example, with rows 10–24 shown, the pointer
    // on row 24 and 40 rows in all, the step is 1.
    if (under.row() == firstShown.row() && under.row() > 0)
        step = -1;
    else if (lastShown.isValid() && under.row() == lastShown.row() && under.row() + 1 < rowCount)
        step = 1;
    if (step == 0)
        return;
    QScrollBar* bar = verticalScrollBar();
    // A per-item scroll bar counts rows, while a per-pixel one counts pixels, so one step is one
    // row's height.
    bar->setValue(bar->value() + step * (verticalScrollMode() == ScrollPerItem ? 1 : rowHeight(under)));
    // Paints at once so the rows and highlight follow the scroll before the next tick.
    viewport()->repaint();
}

void CAbeListView::drawRow(QPainter* painter, const QStyleOptionViewItem& options,
                           const QModelIndex& index) const
{
    QTreeView::drawRow(painter, options, index);
    // The drop highlight goes over the normally painted row.
    if (index.row() == m_dropRow)
        paintDropHighlight(*painter, options.rect, palette());
}
