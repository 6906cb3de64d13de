#pragma once

#include <QDialog>

class QLineEdit;
class QSpinBox;

// "Search Criteria": where and how long the network search looks for printers, and the SNMP
// community it asks with. Opens on the stored settings and stores them on OK.
class CPreferenceDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPreferenceDlg(QWidget* parent = nullptr);

    void accept() override;

private:
    QLineEdit* m_subnet;
    QSpinBox* m_searchTime;
    QLineEdit* m_communityName;
};
