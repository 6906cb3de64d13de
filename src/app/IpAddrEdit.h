#pragma once

#include <QLineEdit>

// Addresses and SNMP community names are plain ASCII: an input method would only compose
// characters the device cannot use, so these fields are typed without one.
void switchOffInputMethod(QLineEdit* edit);

// The address field of "IP Address Settings": at most 256 characters, no input method.
class CIpAddrEdit : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int kMaxLength = 256;

    explicit CIpAddrEdit(QWidget* parent = nullptr);
};
