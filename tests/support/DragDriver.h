#pragma once

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDropEvent>

// Drives a drag over item views with the events a platform drag would send; QDrag::exec itself
// cannot run on the offscreen platform.

// The drag entering a view's viewport and moving to a point; whether the view takes it there.
// Once it was taken, the view receives the drag's later events until a drop or a leave.
inline bool hover(QAbstractItemView& view, const QPoint& at, const QMimeData& data)
{
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view.viewport(), &move);
    return enter.isAccepted() && move.isAccepted();
}

inline void release(QAbstractItemView& view, const QPoint& at, const QMimeData& data)
{
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::NoButton, {});
    QCoreApplication::sendEvent(view.viewport(), &drop);
}
