#pragma once

#include "distribution/DiscoverySettings.h"

#include <QDialog>
#include <QString>

class QButtonGroup;
class QCheckBox;

// "Starting Address Book Editor": how the device is reached (0 USB, 1 network, 2 offline), whether
// that choice is kept for the next starts, and for the network the device's address, asked in
// "IP Address Settings" when OK is pressed with the network chosen.
class CDlgConnectionType : public QDialog
{
    Q_OBJECT

public:
    // choice: the current connection type; any value but 1 and 2 (-1: none chosen yet) shows USB.
    // searchCriteria: what the network search of "IP Address Settings" starts with.
    CDlgConnectionType(int choice, const QString& address, bool saveChoice,
                       const DiscoverySettings& searchCriteria, QWidget* parent = nullptr);

    // After OK, what the user chose; before, what the dialog was opened with.
    int choice() const { return m_choice; }
    QString address() const { return m_address; }
    bool saveChoice() const { return m_saveChoice; }
    // The search criteria as "Search Criteria" last confirmed them, whatever this dialog's answer.
    DiscoverySettings searchCriteria() const { return m_searchCriteria; }
    bool searchCriteriaChanged() const { return m_searchCriteriaChanged; }

    void accept() override;

private:
    QButtonGroup* m_connection;
    QCheckBox* m_save;
    int m_choice;
    QString m_address;
    bool m_saveChoice;
    DiscoverySettings m_searchCriteria;
    bool m_searchCriteriaChanged = false;
};
