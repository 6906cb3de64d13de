#include "app/IpAddrEdit.h"

void SwitchOffInputMethod(QLineEdit* edit)
{
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
}

CIpAddrEdit::CIpAddrEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(kMaxLength);
    SwitchOffInputMethod(this);
}
