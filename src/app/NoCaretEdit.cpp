#include "app/NoCaretEdit.h"

CNoCaretEdit::CNoCaretEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Keyboard selection is what lets Ctrl+A and Shift+arrows work, but it also makes the box draw
    // a steady cursor while it has the focus; without the focus no cursor is drawn at all.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void CNoCaretEdit::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    // The cursor width is kept by the document's layout, so another document brings the style's
    // width back; taking it away on every focus-in covers whatever document the box shows.
    setCursorWidth(0);
}
