/*
 * Provides line edits for addresses with the input method switched off; CIpAddrEdit also caps them
 * at 256 characters.
 */
#include "app/IpAddrEdit.h"

void switchOffInputMethod(QLineEdit* edit)
{
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
}

CIpAddrEdit::CIpAddrEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(kMaxLength);
    switchOffInputMethod(this);
}
