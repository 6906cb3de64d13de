#pragma once

#include "distribution/DeviceSearch.h"
#include "distribution/DiscoveredDevice.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class CIpAddrEdit;
class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "IP Address Settings": the device's address, typed or picked from a search of the network for
// printers. The search runs in the background while the dialog stays usable; however the dialog
// is closed, a running search is stopped and its worker waited for first. The search follows the
// criteria the dialog is given, which "Search Criteria" may change on the way.
class CIPAddrDlg : public QDialog
{
    Q_OBJECT

public:
    // address: the current device address, an IPv6 one possibly in brackets.
    CIPAddrDlg(const QString& address, const DiscoverySettings& searchCriteria, QWidget* parent = nullptr);
    ~CIPAddrDlg() override;

    // After OK the chosen address, an IPv6 address in brackets; before, the one the dialog was
    // opened with.
    QString address() const { return m_address; }

    // The search's criteria: once confirmed in "Search Criteria" the new ones, whether or not this
    // dialog is then confirmed; before, those it opened with.
    DiscoverySettings searchCriteria() const { return m_searchCriteria; }
    bool searchCriteriaChanged() const { return m_searchCriteriaChanged; }

    void accept() override;
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void searchAllToggled(bool checked);
    void openSearchCriteria();
    void startSearch(QWidget* starter);
    void addDevice(int index, const DiscoveredDevice& device);
    void endOfSearch();
    void stopSearch();
    void enableSearchControls();
    void copyAddress(QTreeWidgetItem* item);
    void fitColumns();

    QString m_address;
    DiscoverySettings m_searchCriteria;
    bool m_searchCriteriaChanged = false;
    CIpAddrEdit* m_edit;
    QCheckBox* m_searchAll;
    QTreeWidget* m_list;
    QPushButton* m_searchAgain;
    QPushButton* m_criteria;
    DeviceSearch* m_search;
    // Gets the focus back when the search it started ends.
    QPointer<QWidget> m_searchStarter;
};
