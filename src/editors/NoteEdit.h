#pragma once

#include <QPlainTextEdit>

// The Note box of PC Fax entries: several lines, Enter starts a new one and Tab moves on. The
// address book stores a note's line breaks as CR LF, so each counts two characters against the
// record's room; the box refuses typed, pasted or dropped text beyond it, rather than the file
// cutting the note off later.
class CNoteEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    CNoteEdit(int maxLength, QWidget* parent = nullptr);

    // The note as the address book stores it, line breaks as CR LF.
    void setStoredText(const QString& note);
    QString storedText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many stored characters may still replace the selection.
    int room() const;

    int m_maxLength;
};
