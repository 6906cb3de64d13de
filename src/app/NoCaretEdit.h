#pragma once

#include <QPlainTextEdit>

// A read-only, word-wrapped text box whose text can be selected with the mouse and the keyboard
// and copied, but that never shows a text cursor: the detail pane's values look like plain text.
class CNoCaretEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CNoCaretEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};
