#include "app/DragEdit.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

CDragEdit::CDragEdit(QWidget* parent) : QLineEdit(parent)
{}

// QLineEdit's own handlers are left out on purpose: they would insert a dragged text at the drop
// point, and a piece of text inside a folder path makes a path that names nothing. Text still
// comes in by typing and pasting, where the user sees where it goes.
void CDragEdit::dragEnterEvent(QDragEnterEvent* event)
{
    answerDrag(event);
}

void CDragEdit::dragMoveEvent(QDragMoveEvent* event)
{
    answerDrag(event);
}

void CDragEdit::dropEvent(QDropEvent* event)
{
    const QString path = droppablePath(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    // Replacing through insert() makes the drop an ordinary edit: the page's rules hear
    // textEdited, the box counts as modified and the drop can be undone.
    selectAll();
    insert(path);
    event->acceptProposedAction();
}

// A refused drag shows the "no drop" cursor, so the user sees before letting go that nothing
// will happen.
void CDragEdit::answerDrag(QDropEvent* event) const
{
    if (droppablePath(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

// The path a drop would put into the box, or empty when the box takes nothing from this drag:
// the box is read-only, or the first item is not on this computer (a web address, plain text),
// or its path is longer than the box holds, where a cut-off path would name another folder.
QString CDragEdit::droppablePath(const QMimeData* data) const
{
    if (isReadOnly() || !data)
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return {};
    const QString path = QDir::toNativeSeparators(urls.constFirst().toLocalFile());
    if (path.size() > maxLength())
        return {};
    return path;
}
