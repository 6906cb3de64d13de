#pragma once

#include "app/ConfigurationCommand.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

// "Environmental Settings": the speed-dial order of new printer entries, the search bar's mode,
// the reset of the "do not show again" choices and the international dialling prefix of imports
// (OK only while it is one to four digits).
class CDlgConfiguration : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgConfiguration(const ConfigurationChoice& choice, QWidget* parent = nullptr);

    // The choice as the controls show it.
    ConfigurationChoice choice() const;

private:
    QRadioButton* m_smallest;
    QRadioButton* m_largest;
    QRadioButton* m_realTime;
    QRadioButton* m_onEnter;
    QPushButton* m_reset;
    QLineEdit* m_internationalPrefix;
    bool m_resetPressed = false;
};
