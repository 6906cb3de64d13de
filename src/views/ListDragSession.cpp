/*
 * Holds a row drag's keys and mask from begin, which refuses what dragKindMask rejects, until end
 * clears them and emits ended. Drop targets find the session through ListDragData.
 */
#include "views/ListDragSession.h"

#include "views/ListDragRules.h"

#include <QPainter>
#include <QPalette>

bool ListDragSession::begin(const QList<ListItemKey>& keys)
{
    const std::optional<quint16> mask = dragKindMask(keys);
    if (!mask)
        return false;
    m_keys = keys;
    m_mask = *mask;
    m_dragging = true;
    return true;
}

void ListDragSession::end()
{
    // A second end emits nothing.
    if (!m_dragging)
        return;
    m_dragging = false;
    m_keys.clear();
    m_mask = 0;
    emit ended();
}

ListDragSession* ListDragData::liveSession() const
{
    // The QPointer turns null once the session is destroyed, and an ended drag also yields null.
    return m_session && m_session->isDragging() ? m_session.data() : nullptr;
}

ListDragSession* ListDragData::liveSessionOf(const QMimeData* data)
{
    const auto* rows = qobject_cast<const ListDragData*>(data);
    return rows ? rows->liveSession() : nullptr;
}

void paintDropHighlight(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    constexpr int kFrameWidth = 2;
    painter.save();
    painter.setPen(QPen(palette.color(QPalette::Highlight), kFrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(1, 1, -1, -1));
    painter.restore();
}
