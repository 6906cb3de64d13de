#pragma once

#include <QPointer>
#include <QTreeWidget>

class QLabel;

// The report list of the dialogs that move items between two lists ("Customize View", Group
// Membership): rows of one or more columns, each row carrying a key, several selectable at once.
// The selected rows move to the other list by moveSelectedTo(); dragging them there with the
// mouse asks the dialog to move them (dropRequested), so that the dialog's own checks apply.
//
// The drag stays inside the dialog and is carried out here rather than through QDrag: the lists
// trade nothing with other programs, and a drag that lives in the dialog's own event loop leaves
// Escape to the dialog's rules and can be driven by mouse events in tests.
class CDlgListCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CDlgListCtrl(QWidget* parent = nullptr);

    // Appends a row carrying key, with one text per column and the icon before the first.
    QTreeWidgetItem* appendRow(quint16 key, const QStringList& texts, const QIcon& icon = QIcon());
    // The key a row carries.
    static quint16 keyOf(const QTreeWidgetItem* row);
    // The row keys, top to bottom.
    QList<quint16> keys() const;

    int count() const { return topLevelItemCount(); }
    QTreeWidgetItem* item(int row) const { return topLevelItem(row); }
    int row(const QTreeWidgetItem* item) const;
    // The row of the focused item, or -1.
    int currentRow() const;
    bool hasSelection() const { return !selectedItems().isEmpty(); }

    // The list a drag from this one drops into.
    void setDropTarget(CDlgListCtrl* target) { m_dropTarget = target; }
    bool isDragging() const { return m_drag == DragState::Dragging; }

    // Moves the selected rows, in their order, to the end of target, where only they are
    // selected and the last one has the focus. Here the row that then has the focus is selected.
    void moveSelectedTo(CDlgListCtrl& target);
    // Moves the only selected row by offset places, as far as the list goes; it stays selected
    // and focused. Nothing happens unless exactly one row is selected.
    void moveSelectedBy(int offset);

signals:
    // A drag from this list was released over its drop target.
    void dropRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class DragState {
        None,
        Pressed,   // the button went down on a selected row; a drag starts once the mouse moves
        Dragging,  // the drag image follows the mouse
        Cancelled, // Escape ended the drag; the rest of the press does nothing
    };

    void appendMoved(const QList<QTreeWidgetItem*>& items);
    void startDrag(const QPoint& position);
    void followMouse(const QPoint& globalPosition);
    void endDrag(DragState after);

    CDlgListCtrl* m_dropTarget = nullptr;
    DragState m_drag = DragState::None;
    QPoint m_pressPosition;
    QPointer<QLabel> m_dragImage;
};
