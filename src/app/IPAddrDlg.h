#pragma once

#include "distribution/DiscoveredDevice.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class CIpAddrEdit;
class DeviceSearch;
class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "IP Address Settings": the device's address, typed or picked from a search of the network for
// printers. The search runs in the background while the dialog stays usable; however the dialog
// is closed, a running search is stopped and its worker waited for first.
class CIPAddrDlg : public QDialog
{
    Q_OBJECT

public:
    // address: the current device address, an IPv6 one possibly in brackets.
    explicit CIPAddrDlg(const QString& address, QWidget* parent = nullptr);
    ~CIPAddrDlg() override;

    // After OK the chosen address, an IPv6 address in brackets; before, the one the dialog was
    // opened with.
    QString Address() const { return m_address; }

    // The UDP port the printers' SNMP agents listen on; the standard port unless set.
    void SetSnmpPort(quint16 port) { m_snmpPort = port; }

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
    quint16 m_snmpPort;
    CIpAddrEdit* m_edit;
    QCheckBox* m_searchAll;
    QTreeWidget* m_list;
    QPushButton* m_searchAgain;
    QPushButton* m_criteria;
    DeviceSearch* m_search;
    // Gets the focus back when the search it started ends.
    QPointer<QWidget> m_searchStarter;
};
