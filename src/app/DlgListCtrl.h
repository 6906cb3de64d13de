#pragma once

#include <QListWidget>
#include <QPointer>

class QLabel;

// One of the two lists of "Customize View": column titles, each carrying its column key, several
// selectable at once. The selected items move to the other list by moveSelectedTo() or by
// dragging them there with the mouse.
//
// The drag stays inside the dialog and is carried out here rather than through QDrag: the lists
// trade nothing with other programs, and a drag that lives in the dialog's own event loop leaves
// Escape to the dialog's rules and can be driven by mouse events in tests.
class CDlgListCtrl : public QListWidget
{
    Q_OBJECT

public:
    explicit CDlgListCtrl(QWidget* parent = nullptr);

    void appendColumn(quint16 key, const QString& title);
    // The column keys, top to bottom.
    QList<quint16> keys() const;

    // The list a drag from this one drops into.
    void setDropTarget(CDlgListCtrl* target) { m_dropTarget = target; }
    bool isDragging() const { return m_drag == DragState::Dragging; }

    // Moves the selected items, in their order, to the end of target, where only they are
    // selected and the last one has the focus. Here the item that then has the focus is selected.
    void moveSelectedTo(CDlgListCtrl& target);
    // Moves the only selected item by offset places, as far as the list goes; it stays selected
    // and focused. Nothing happens unless exactly one item is selected.
    void moveSelectedBy(int offset);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class DragState {
        None,
        Pressed,   // the button went down on a selected item; a drag starts once the mouse moves
        Dragging,  // the drag image follows the mouse
        Cancelled, // Escape ended the drag; the rest of the press does nothing
    };

    void appendMoved(const QList<QListWidgetItem*>& items);
    void startDrag(const QPoint& position);
    void followMouse(const QPoint& globalPosition);
    void endDrag(DragState after);

    CDlgListCtrl* m_dropTarget = nullptr;
    DragState m_drag = DragState::None;
    QPoint m_pressPosition;
    QPointer<QLabel> m_dragImage;
};
