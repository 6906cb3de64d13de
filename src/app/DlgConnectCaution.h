#pragma once

#include <QDialog>

class QCheckBox;

// "Unable to connect to the device": tells that the printer address book could not be read at
// start-up, so only the PC Fax address book is shown, and offers not to say so again.
class CDlgConnectCaution : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgConnectCaution(QWidget* parent = nullptr);

    // The state of "Do not show this message again.".
    bool doNotShowAgain() const;

private:
    QCheckBox* m_doNotShowAgain;
};
