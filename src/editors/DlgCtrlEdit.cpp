/*
 * A plain-text box whose length is counted in the characters of a record rather than the
 * characters shown. The box holds LF line breaks, but text goes in and out with CR LF. Each LF
 * costs m_lineBreakLength record characters, so it costs 2 when the record stores CR LF and 1 when
 * it stores LF. room() is what the limit leaves once the selection is replaced, and typed keys,
 * pastes and drops are all measured against it.
 */
#include "editors/DlgCtrlEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

namespace
{
const QString kShownLineBreak = QStringLiteral("\r\n");
const QString kLineBreak = QStringLiteral("\n");

QString withoutCarriageReturns(QString text)
{
    // Only CR LF pairs become LF; a lone CR stays as it is and counts as one character.
    return text.replace(kShownLineBreak, kLineBreak);
}

// The first local file among dropped or pasted data, as a full path; empty when there is none.
QString localFilePath(const QMimeData* source)
{
    const QList<QUrl> urls = source->urls();
    return !urls.isEmpty() && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}
} // namespace

CDlgCtrlEdit::CDlgCtrlEdit(int maxLength, StoredLineBreak storedLineBreak, QWidget* parent)
    : QPlainTextEdit(parent), m_maxLength(maxLength),
      m_lineBreakLength(storedLineBreak == StoredLineBreak::CrLf ? 2 : 1)
{
    setTabChangesFocus(true);
}

void CDlgCtrlEdit::setText(const QString& text)
{
    setPlainText(withoutCarriageReturns(text));
}

QString CDlgCtrlEdit::text() const
{
    // Each LF becomes CR LF again, so setText("a\r\nb") followed by text() gives back "a\r\nb".
    return toPlainText().replace(kLineBreak, kShownLineBreak);
}

int CDlgCtrlEdit::storedLength(const QString& text) const
{
    const QString plain = withoutCarriageReturns(text);
    // Example with CR LF records: "ab\ncd" has 5 characters plus one LF times (2 - 1), which gives
    // 6; with LF records it gives 5.
    return plain.size() + plain.count(kLineBreak) * (m_lineBreakLength - 1);
}

int CDlgCtrlEdit::room() const
{
    // The selection's paragraph separators stand for line breaks.
    QString selected = textCursor().selectedText();
    // Without this replacement a selected line break would count as one character, even where the
    // record spends two on it.
    selected.replace(QChar(QChar::ParagraphSeparator), kLineBreak);
    // Example: the limit is 10, "abc\nd" in CR LF costs 6 and the selection "c" costs 1, so the
    // room is 10 - 6 + 1 = 5.
    return m_maxLength - storedLength(toPlainText()) + storedLength(selected);
}

void CDlgCtrlEdit::keyPressEvent(QKeyEvent* event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? kLineBreak : event->text();
    const bool printable = lineBreak || (!typed.isEmpty() && typed.at(0).isPrint());
    // Keys that insert nothing, such as arrows and Backspace, and Ctrl shortcuts always go
    // through, so a full box can still be edited, copied and undone.
    if (printable && !(event->modifiers() & Qt::ControlModifier) && storedLength(typed) > room()) {
        // Accepting the refused key keeps it from reaching parent widgets, where Enter could press
        // a dialog's default button.
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool CDlgCtrlEdit::canInsertFromMimeData(const QMimeData* source) const
{
    // A drop that carries only a local file, with no text, is still taken, because the box inserts
    // the file's path.
    return !localFilePath(source).isEmpty() || QPlainTextEdit::canInsertFromMimeData(source);
}

void CDlgCtrlEdit::insertFromMimeData(const QMimeData* source)
{
    const QString path = localFilePath(source);
    if (path.isEmpty() && !source->hasText())
        return;
    // Insert what fits, from its start; a line break that would only half fit stays out.
    const QString text = withoutCarriageReturns(path.isEmpty() ? source->text() : path);
    int left = room();
    int take = 0;
    while (take < text.size()) {
        const int cost = storedLength(text.at(take));
        // Example with CR LF records and one free character: for "a\nb" the 'a' fits, then the
        // line break costs 2 and stops the loop, so only "a" goes in and the later 'b' does not.
        if (cost > left)
            break;
        left -= cost;
        ++take;
    }
    // insertText replaces the selection, which room() already counted as given back.
    textCursor().insertText(text.left(take));
}
