// The tree as a target for rows dragged from the entry list: a node that takes them pastes
// copies there through the document.
#include "views/AbeTreeView.h"

#include "views/ListDragRules.h"
#include "views/ListDragSession.h"
#include "views/TreeDocument.h"

#include <QDragMoveEvent>
#include <QPainter>

void CAbeTreeView::showDropTarget(TreeNodeKind kind)
{
    // dragMoveEvent calls this on every mouse move, so returning when the mark is unchanged keeps
    // the viewport from being repainted each time.
    if (kind == m_dropNode)
        return;
    m_dropNode = kind;
    // repaint() paints at once, so drawRow shows the new mark, or drops the old one, before the
    // next drag event arrives.
    viewport()->repaint();
}

void CAbeTreeView::clearDropTarget()
{
    showDropTarget(TreeNodeKind::NODE_NONE);
}

void CAbeTreeView::dragEnterEvent(QDragEnterEvent* event)
{
    // Entering takes the same test as moving, so the node under the cursor is marked and the drag
    // accepted or ignored from the first event on.
    dragMoveEvent(event);
}

void CAbeTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    ListDragSession* session = ListDragData::liveSessionOf(event->mimeData());
    if (!session) {
        event->ignore();
        return;
    }
    // However the drag ends, no node stays marked.
    connect(session, &ListDragSession::ended, this, &CAbeTreeView::clearDropTarget, Qt::UniqueConnection);
    // itemAt() gives nullptr off the rows, and nodeKind() turns that into NODE_NONE.
    const TreeNodeKind kind = nodeKind(itemAt(event->position().toPoint()));
    const bool accepted = nodeAcceptsDrop(kind, session->mask(), isDeviceOnline());
    showDropTarget(accepted ? kind : TreeNodeKind::NODE_NONE);
    if (!accepted) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void CAbeTreeView::dragLeaveEvent(QDragLeaveEvent* event)
{
    clearDropTarget();
    event->accept();
}

void CAbeTreeView::dropEvent(QDropEvent* event)
{
    const ListDragSession* session = ListDragData::liveSessionOf(event->mimeData());
    // The target is the node marked by the last dragMoveEvent, not the drop position, and it is
    // read before the mark is cleared below.
    const TreeNodeKind kind = m_dropNode;
    // Keys are taken only from a live list drag; any other data gives none.
    const QList<ListItemKey> keys = session ? session->keys() : QList<ListItemKey>();
    showDropTarget(TreeNodeKind::NODE_NONE);
    if (!session || kind == TreeNodeKind::NODE_NONE || !m_document) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    m_document->dropRows(kind, keys);
}

void CAbeTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& options,
                           const QModelIndex& index) const
{
    QTreeWidget::drawRow(painter, options, index);
    // The highlight is painted over the row after the normal painting, only on the one marked
    // node.
    if (m_dropNode != TreeNodeKind::NODE_NONE && itemFromIndex(index) == node(m_dropNode))
        paintDropHighlight(*painter, options.rect, palette());
}
