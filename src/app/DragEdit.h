#pragma once

#include <QLineEdit>

class QMimeData;

// A folder box that also takes a file or folder dragged from the file manager: the first dropped
// item's full local path replaces the text, as if the user had typed it (textEdited and
// textChanged fire, Ctrl+Z brings the old text back). A read-only box refuses the drag.
class CDragEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CDragEdit(QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void answerDrag(QDropEvent* event) const;
    QString droppablePath(const QMimeData* data) const;
};
