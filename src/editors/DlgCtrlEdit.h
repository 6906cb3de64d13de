#pragma once

#include <QPlainTextEdit>

// The several-line text box of the editors: Enter starts a new line and Tab moves on. Its text
// comes and goes with CR LF line breaks, the way the device's tools always showed it. Records keep
// line breaks as CR LF (a PC Fax note) or as LF alone (the e-mail message body), so a line break
// costs two or one of the record's characters; the box refuses typed, pasted or dropped text
// beyond the record's room, rather than the record cutting it off later. A file dropped on the
// box gives its full path.
class CDlgCtrlEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    enum class StoredLineBreak { CrLf, Lf };

    CDlgCtrlEdit(int maxLength, StoredLineBreak storedLineBreak, QWidget* parent = nullptr);

    // Takes line breaks as CR LF or LF alone.
    void setText(const QString& text);
    // The text with CR LF line breaks.
    QString text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The record's characters that text takes.
    int storedLength(const QString& text) const;
    // How many of the record's characters may still replace the selection.
    int room() const;

    int m_maxLength;
    int m_lineBreakLength;
};
