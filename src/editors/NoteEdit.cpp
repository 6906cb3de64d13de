/*
 * Keeps a multi-line note within a stored length in which each line break costs two characters.
 * The widget holds breaks as LF and converts to and from CR LF in setStoredText and storedText.
 * Typing and pasting both measure their input against room, which counts the selected text as
 * freed because it will be replaced.
 */
#include "editors/NoteEdit.h"

#include <QKeyEvent>
#include <QMimeData>

namespace
{
const QString kStoredLineBreak = QStringLiteral("\r\n");
const QString kLineBreak = QStringLiteral("\n");

QString toStored(QString text)
{
    // CR LF is first collapsed to LF so that breaks already stored as CR LF do not become CR CR
    // LF; e.g. "a\r\nb\nc" becomes "a\r\nb\r\nc", length 7.
    return text.replace(kStoredLineBreak, kLineBreak).replace(kLineBreak, kStoredLineBreak);
}

int storedLength(const QString& text)
{
    return toStored(text).size();
}
} // namespace

CNoteEdit::CNoteEdit(int maxLength, QWidget* parent) : QPlainTextEdit(parent), m_maxLength(maxLength)
{
    setTabChangesFocus(true);
}

void CNoteEdit::setStoredText(const QString& note)
{
    setPlainText(QString(note).replace(kStoredLineBreak, kLineBreak));
}

QString CNoteEdit::storedText() const
{
    return toStored(toPlainText());
}

int CNoteEdit::room() const
{
    // The selection's paragraph separators stand for stored line breaks.
    QString selected = textCursor().selectedText();
    selected.replace(QChar(QChar::ParagraphSeparator), kLineBreak);
    // Example: maxLength 10 and the text ab, break, cd store as 6 characters; with b, break, c
    // selected (4 stored) the room is 10 - 6 + 4 = 8.
    return m_maxLength - storedLength(toPlainText()) + storedLength(selected);
}

void CNoteEdit::keyPressEvent(QKeyEvent* event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? kLineBreak : event->text();
    const bool printable = lineBreak || (!typed.isEmpty() && typed.at(0).isPrint());
    // Ctrl shortcuts and keys without printable text, such as arrows or Backspace, are never
    // limited; a refused key is accepted so it goes no further.
    if (printable && !(event->modifiers() & Qt::ControlModifier) && storedLength(typed) > room()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CNoteEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    // Paste what fits, from its start; a line break that would only half fit stays out.
    const QString text = source->text().replace(kStoredLineBreak, kLineBreak);
    int left = room();
    int take = 0;
    while (take < text.size()) {
        // Example: with room 3 and the text ab, break, cd, a leaves 2 and b leaves 1; the break
        // costs 2, so only "ab" goes in.
        const int cost = text.at(take) == QLatin1Char('\n') ? kStoredLineBreak.size() : 1;
        if (cost > left)
            break;
        left -= cost;
        ++take;
    }
    textCursor().insertText(text.left(take));
}
