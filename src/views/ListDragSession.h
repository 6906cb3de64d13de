#pragma once

#include "model/ListItemKey.h"

#include <QList>
#include <QMimeData>
#include <QObject>
#include <QPointer>

class QPainter;
class QPalette;
class QRect;

// The drag of entry list rows in progress: the rows and their kind mask while it runs. The list
// owns it; the tree and the list, the drop targets, reach it through the drag's data.
class ListDragSession : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts a drag of the rows (list order); false, with no drag, when they may not be dragged
    // together.
    bool begin(const QList<ListItemKey>& keys);
    // Ends the drag, dropped or not; the targets take their highlights away.
    void end();
    bool isDragging() const { return m_dragging; }
    const QList<ListItemKey>& keys() const { return m_keys; }
    quint16 mask() const { return m_mask; }

signals:
    void ended();

private:
    bool m_dragging = false;
    QList<ListItemKey> m_keys;
    quint16 m_mask = 0;
};

// What a drag of list rows carries: only the session it belongs to. Drags from elsewhere carry
// other data and are refused, as is this data once its drag ended.
class ListDragData : public QMimeData
{
    Q_OBJECT

public:
    explicit ListDragData(ListDragSession* session) : m_session(session) {}

    // The session of a drag still in progress, or null.
    ListDragSession* liveSession() const;
    static ListDragSession* liveSessionOf(const QMimeData* data);

private:
    QPointer<ListDragSession> m_session;
};

// Marks a row or node as the place the rows would drop on.
void paintDropHighlight(QPainter& painter, const QRect& rect, const QPalette& palette);
