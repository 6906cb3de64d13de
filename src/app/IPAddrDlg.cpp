/*
 * Edits a device address, either typed or copied from a list that a background DeviceSearch fills.
 * Ticking "search all" enables the list and starts a search. While the search runs, the checkbox
 * and Search Again are disabled and each deviceFound adds a row. searchEnded enables them again
 * and gives the focus back to the control that started the search. accept and done stop a running
 * search before closing, and the destructor stops it again. An IPv6 address is stored in brackets
 * but edited without them.
 */
#include "app/IPAddrDlg.h"

#include "app/DialogButtons.h"
#include "app/HelpWindow.h"
#include "app/IpAddrEdit.h"
#include "app/MessageBox.h"
#include "app/PreferenceDlg.h"
#include "distribution/IpAddress.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{
// The order matches the header labels and the rows that addDevice builds.
enum Column : int {
    kColumnName,
    kColumnLocation,
    kColumnAddress,
};

// The address as the edit shows it: an IPv6 address without the brackets it is stored in.
QString withoutBrackets(const QString& address)
{
    // Brackets and white space are stripped from both ends only. Example: "[fe80::1]" becomes
    // "fe80::1", and an empty address stays empty.
    const auto isTrimmed = [](QChar c) { return c == u'[' || c == u']' || c.isSpace(); };
    qsizetype first = 0;
    qsizetype last = address.size();
    while (first < last && isTrimmed(address.at(first))) {
        ++first;
    }
    while (last > first && isTrimmed(address.at(last - 1))) {
        --last;
    }
    return address.mid(first, last - first);
}
} // namespace

CIPAddrDlg::CIPAddrDlg(const QString& address, const DiscoverySettings& searchCriteria, QWidget* parent)
    : QDialog(parent), m_address(address), m_searchCriteria(searchCriteria), m_edit(new CIpAddrEdit),
      m_searchAll(new QCheckBox(loadString(IDS_SEARCH_ALL_PRINTERS))), m_list(new QTreeWidget),
      m_searchAgain(newButton(IDS_SEARCH_AGAIN, "searchAgain")),
      m_criteria(newButton(IDS_SEARCH_CRITERIA_BUTTON, "searchCriteria")), m_search(new DeviceSearch(this))
{
    setObjectName(QStringLiteral("ipAddressSettings"));
    setWindowTitle(loadString(IDS_IP_ADDRESS_SETTINGS_TITLE));
    m_search->setObjectName(QStringLiteral("deviceSearch"));
    auto* layout = new QVBoxLayout(this);

    auto* text = new QLabel(loadString(IDS_IP_ADDRESS_SETTINGS_TEXT));
    text->setObjectName(QStringLiteral("ipAddressText"));
    text->setWordWrap(true);
    layout->addWidget(text);

    auto* addressRow = new QHBoxLayout;
    auto* addressLabel = new QLabel(loadString(IDS_IP_ADDRESS_LABEL));
    addressLabel->setObjectName(QStringLiteral("ipAddressLabel"));
    addressLabel->setBuddy(m_edit);
    m_edit->setObjectName(QStringLiteral("ipAddressEdit"));
    addressRow->addWidget(addressLabel);
    addressRow->addWidget(m_edit, 1);
    layout->addLayout(addressRow);

    m_searchAll->setObjectName(QStringLiteral("searchAllPrinters"));
    layout->addWidget(m_searchAll);

    m_list->setObjectName(QStringLiteral("deviceList"));
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setHeaderLabels(
        {loadString(IDS_COLUMN_NAME), loadString(IDS_COLUMN_LOCATION), loadString(IDS_COLUMN_IP_ADDRESS)});
    m_list->header()->setStretchLastSection(false);
    m_list->setMinimumSize(460, 160);
    // The filter lets fitColumns share out the widths again each time the list is resized.
    m_list->installEventFilter(this);
    layout->addWidget(m_list, 1);

    auto* searchRow = new QHBoxLayout;
    searchRow->addStretch();
    searchRow->addWidget(m_searchAgain);
    searchRow->addWidget(m_criteria);
    layout->addLayout(searchRow);

    addDialogButtons(this, layout, kHelpIpAddressSettings);

    // The list and Search Again stay disabled until "search all" is ticked.
    m_list->setEnabled(false);
    m_searchAgain->setEnabled(false);
    m_edit->setText(withoutBrackets(address));
    m_edit->selectAll();
    m_edit->setFocus();

    connect(m_searchAll, &QCheckBox::toggled, this, &CIPAddrDlg::searchAllToggled);
    // The button passes itself so that the focus comes back to it when its search ends.
    connect(m_searchAgain, &QPushButton::clicked, this, [this] { startSearch(m_searchAgain); });
    connect(m_criteria, &QPushButton::clicked, this, &CIPAddrDlg::openSearchCriteria);
    connect(m_list, &QTreeWidget::itemActivated, this, &CIPAddrDlg::copyAddress);
    connect(m_search, &DeviceSearch::deviceFound, this, &CIPAddrDlg::addDevice);
    connect(m_search, &DeviceSearch::searchEnded, this, &CIPAddrDlg::endOfSearch);
}

CIPAddrDlg::~CIPAddrDlg()
{
    // Stopping here as well covers a dialog that is destroyed without passing through done.
    m_search->stop();
}

void CIPAddrDlg::accept()
{
    // The search stops even when the address is then refused; stopSearch enables its controls
    // again, so the user can restart it.
    stopSearch();
    const QString text = m_edit->text();
    bool isIpv6 = false;
    if (IsValidIpAddress(text, &isIpv6)) {
        m_address = isIpv6 ? QStringLiteral("[%1]").arg(text) : text;
        QDialog::accept();
        return;
    }
    ShowMessageBox(loadString(IDS_INVALID_IP_ADDRESS), MessageButtons::Ok, MessageIcon::Information);
    // The edit goes back to the last accepted or opening address; when that was empty, the bad
    // text stays in the edit to be corrected.
    if (!m_address.isEmpty()) {
        m_edit->setText(withoutBrackets(m_address));
    }
    m_edit->setFocus();
    m_edit->selectAll();
}

void CIPAddrDlg::done(int result)
{
    // Both reject and accept's QDialog::accept end up here, so the search stops however the dialog
    // closes.
    stopSearch();
    QDialog::done(result);
}

bool CIPAddrDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::Resize) {
        fitColumns();
    }
    // The resize is only observed, never consumed.
    return QDialog::eventFilter(watched, event);
}

void CIPAddrDlg::searchAllToggled(bool checked)
{
    m_list->setEnabled(checked);
    m_searchAgain->setEnabled(checked);
    if (checked) {
        startSearch(m_searchAll);
    }
}

void CIPAddrDlg::openSearchCriteria()
{
    // Something may close this dialog while the criteria are open; they go with it then.
    const QPointer<CIPAddrDlg> self(this);
    // exec runs a nested event loop in which this dialog may be deleted. criteria is its child and
    // goes with it, and self turning null means no member may be touched.
    const QPointer<CPreferenceDlg> criteria = new CPreferenceDlg(m_searchCriteria, this);
    const int result = criteria->exec();
    if (!self) {
        return;
    }
    // The criteria are copied before the delete. The delete comes before the result check, so a
    // cancelled dialog is freed too.
    const DiscoverySettings chosen = criteria->criteria();
    delete criteria;
    if (result != QDialog::Accepted) {
        return;
    }
    m_searchCriteria = chosen;
    // The flag is set on any accepted criteria, even ones equal to the old values.
    m_searchCriteriaChanged = true;
    if (m_searchAll->isChecked()) {
        startSearch(m_criteria);
    }
}

void CIPAddrDlg::startSearch(QWidget* starter)
{
    // When start refuses, nothing changes: the old rows, the controls and the previous starter all
    // stay.
    if (!m_search->start(m_searchCriteria)) {
        return;
    }
    m_searchStarter = starter;
    m_list->clear();
    m_searchAll->setEnabled(false);
    m_searchAgain->setEnabled(false);
}

// The index is ignored; rows are appended in the order the devices arrive.
void CIPAddrDlg::addDevice(int, const DiscoveredDevice& device)
{
    new QTreeWidgetItem(m_list, {device.name, device.location, device.address});
}

void CIPAddrDlg::endOfSearch()
{
    enableSearchControls();
    // A starter destroyed during the search has become null and is skipped.
    if (m_searchStarter) {
        m_searchStarter->setFocus();
    }
}

void CIPAddrDlg::stopSearch()
{
    // Only a search that is still running enables the controls here; after searchEnded,
    // endOfSearch has already done so.
    if (m_search->isRunning()) {
        m_search->stop();
        enableSearchControls();
    }
}

void CIPAddrDlg::enableSearchControls()
{
    m_searchAll->setEnabled(true);
    // Search Again follows the checkbox, so it stays off while "search all" is unticked.
    m_searchAgain->setEnabled(m_searchAll->isChecked());
}

void CIPAddrDlg::copyAddress(QTreeWidgetItem* item)
{
    // Activating a row copies only its address into the edit, and the dialog stays open.
    m_edit->setText(item->text(kColumnAddress));
}

void CIPAddrDlg::fitColumns()
{
    // The columns share the list's inner width less a vertical scroll bar, shown or not, 3 : 4 : 3.
    const int width = m_list->width() - 2 * m_list->frameWidth()
                      - m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    // Example: a width of 505 gives 151 and 202. The address column takes the remaining 152, so
    // rounding never leaves a gap.
    const int name = width * 3 / 10;
    const int location = width * 4 / 10;
    m_list->setColumnWidth(kColumnName, name);
    m_list->setColumnWidth(kColumnLocation, location);
    m_list->setColumnWidth(kColumnAddress, width - name - location);
}
