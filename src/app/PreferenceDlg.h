#pragma once

#include "distribution/DiscoverySettings.h"

#include <QDialog>

class QLineEdit;
class QSpinBox;

// "Search Criteria": where and how long the network search looks for printers, and the SNMP
// community it asks with. Opens on the criteria it is given; OK refuses a bad subnet address or
// search time and otherwise closes with the criteria as edited.
class CPreferenceDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPreferenceDlg(const DiscoverySettings& criteria, QWidget* parent = nullptr);

    // After OK the edited criteria; before, those the dialog opened with. The port goes through.
    DiscoverySettings criteria() const { return m_criteria; }

    void accept() override;

private:
    DiscoverySettings m_criteria;
    QLineEdit* m_subnet;
    QSpinBox* m_searchTime;
    QLineEdit* m_communityName;
};
