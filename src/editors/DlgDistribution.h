#pragma once

#include "distribution/DeviceSearch.h"
#include "distribution/DiscoveredDevice.h"
#include "editors/DeviceItemData.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>

class DeviceNameQuery;
class DistributionPreview;
class DistributionRun;
class PrinterBookSend;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Distribute Address Book": the list of devices to send the printer book to, found by a search
// of the network or typed by hand, each with its panel lock password and the outcome of its last
// send. A send first reads every device's book and shows per device what the send would add,
// change and remove (the records on demand); the confirmation names the devices that would lose
// records, and devices that could not be read are sent to only when the user says so. The devices
// are written in parallel while the dialog stays usable; each row shows its result as its device
// answers, the sends not yet started can be stopped, the failed rows sent again, and the results
// saved as a CSV file.
class CDlgDistribution : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxTickedRows = 100;
    static constexpr int kMaxManualRows = 260;

    CDlgDistribution(std::shared_ptr<const PrinterBookSend> book, const DiscoverySettings& searchCriteria,
                     QWidget* parent = nullptr);
    ~CDlgDistribution() override;

    // The search's criteria: the ones confirmed in "Search Criteria", else those it opened with.
    DiscoverySettings searchCriteria() const { return m_searchCriteria; }
    bool searchCriteriaChanged() const { return m_searchCriteriaChanged; }

    // Where "Save Results..." asks for the file; the desktop's file dialog unless set.
    void setResultsFileChooser(std::function<bool(QString&)> chooser)
    {
        m_chooseResultsFile = std::move(chooser);
    }

    // The record of a row of the list, in the order shown.
    const _DEVICEITEMDATA& rowData(int row) const;
    int rowCount() const;

    // Closing stops a running search or preview and waits for it. During a send it asks whether
    // to stop after the devices under way, and the dialog stays open to show what was not sent.
    void done(int result) override;

signals:
    // Every device of a send has answered, and the summary was shown.
    void distributionFinished();

private:
    class DeviceRow;

    void startSearch();
    void addFoundDevice(int index, const DiscoveredDevice& device);
    void endOfSearch();
    void addManually();
    // A device added by its address told its name.
    void nameDevice(const QString& address, const QString& name);
    void openSearchCriteria();
    void rowTickChanged(QTreeWidgetItem* item, int column);
    void selectionChanged();
    void applySettings();
    void sortByColumn(int column);
    void sendToTicked();
    void retryFailed();
    void sendTo(const QList<DeviceRow*>& rows);
    void deviceRead(int index, quint32 result);
    void previewFinished();
    // Of the rows read, those the user confirms sending to, in list order; empty when the user
    // declines.
    QList<DeviceRow*> confirmedTargets(const QList<DeviceRow*>& previewed);
    // Sends to targetRows; the rows previewed but left out are marked as not sent.
    void startSending(const QList<DeviceRow*>& targetRows, const QList<DeviceRow*>& previewed);
    void stopWork();
    void viewChanges();
    void deviceAnswered(int index, quint32 result);
    void sendFinished();
    void saveResults();
    void appendRow(const _DEVICEITEMDATA& data);
    void setTicked(DeviceRow* row, bool ticked);
    void updateControls();
    QList<DeviceRow*> rows() const;
    QList<DeviceRow*> selectedRows() const;
    int tickedCount() const;

    std::shared_ptr<const PrinterBookSend> m_book;
    std::unique_ptr<DistributionPreview> m_preview;
    std::unique_ptr<DistributionRun> m_run;
    DiscoverySettings m_searchCriteria;
    bool m_searchCriteriaChanged = false;
    std::function<bool(QString&)> m_chooseResultsFile;
    DeviceSearch* m_search;
    QTreeWidget* m_list;
    QPushButton* m_searchButton;
    QPushButton* m_manualAdd;
    QGroupBox* m_settings;
    QCheckBox* m_tickSelected;
    QLabel* m_passwordLabel;
    QLineEdit* m_password;
    QPushButton* m_apply;
    QPushButton* m_send;
    QPushButton* m_retry;
    QPushButton* m_stop;
    QPushButton* m_viewChanges;
    QPushButton* m_saveResults;
    QPushButton* m_criteria;
    DeviceNameQuery* m_names;
    // The rows added by hand, kept while a search rebuilds the list.
    QList<_DEVICEITEMDATA> m_keptManualRows;
    // The rows of the preview under way, by the index its answers carry.
    QList<DeviceRow*> m_previewRows;
    bool m_previewStopped = false;
    // The rows of the send under way, by the index its answers carry.
    QList<DeviceRow*> m_sendingRows;
    int m_failedSends = 0;
    // Set while the dialog itself changes a tick, which is no user's tick to check.
    bool m_settingTicks = false;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
