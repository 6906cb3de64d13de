/*
 * Sends one printer book to many devices. The list's rows come from a device search or from
 * addresses typed in, and each DeviceRow holds its device record together with its preview and
 * answer state. Sending takes two passes. sendTo starts a DistributionPreview that reads each
 * target's current book, deviceRead fills the Changes column, and previewFinished passes the rows
 * to confirmedTargets for the questions. startSending then hands the chosen rows to a
 * DistributionRun, whose deviceAnswered sets each status until sendFinished reports. m_previewRows
 * and m_sendingRows turn the workers' indexes back into rows, and updateControls is called after
 * each change of state so that nothing starts while a search, preview or send runs.
 */
#include "editors/DlgDistribution.h"

#include "abxchg/abxchgif.h"
#include "app/DialogButtons.h"
#include "app/FileDialogs.h"
#include "app/HelpWindow.h"
#include "app/MessageBox.h"
#include "app/PreferenceDlg.h"
#include "distribution/DeviceNameQuery.h"
#include "distribution/IpAddress.h"
#include "editors/ChangeSummary.h"
#include "editors/DlgDistAddAddress.h"
#include "editors/DlgShowChanges.h"
#include "exchange/CsvReport.h"
#include "exchange/DistributionPreview.h"
#include "exchange/DistributionRun.h"
#include "exchange/EmptyBook.h"
#include "exchange/PrinterBookSend.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace
{
// The column order matches the header labels set in the constructor.
enum Column : int {
    kColumnName,
    kColumnAddress,
    kColumnPassword,
    kColumnStatus,
    kColumnChanges,
};

// A question lists at most this many devices; the rest are counted.
constexpr int kMaxListedDevices = 20;

QString passwordMark(qint32 password)
{
    // Any non-negative password shows as four stars whatever its digits; a negative value means no
    // password.
    return password >= 0 ? QStringLiteral("****") : QString();
}

// One device a line, as many as a message box can show.
QString deviceLines(const QStringList& lines)
{
    // Example: 23 devices show the first 20 lines followed by IDS_MORE_DEVICES filled with "3".
    QStringList shown = lines.mid(0, kMaxListedDevices);
    if (lines.size() > kMaxListedDevices)
        shown.append(formatResource(loadString(IDS_MORE_DEVICES),
                                    {QString::number(lines.size() - kMaxListedDevices)}));
    return shown.join(QLatin1Char('\n'));
}

// The destination of a row: an IPv6 address in brackets, as the library takes it.
QString libraryAddress(const QString& address)
{
    bool isIpv6 = false;
    const bool valid = IsValidIpAddress(address, &isIpv6);
    // Invalid and IPv4 addresses pass through unchanged; "fe80::1" becomes "[fe80::1]".
    return valid && isIpv6 ? QStringLiteral("[%1]").arg(address) : address;
}

// Rows a little taller than their text, so that the tick boxes of neighbouring rows stay apart.
class SpacedRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Adds half a line height to the height, for example 8 pixels for a 16-pixel font.
        size.rheight() += option.fontMetrics.height() / 2;
        return size;
    }
};
} // namespace

// A list row with its record; the Password column sorts by whether a password is set.
class CDlgDistribution::DeviceRow : public QTreeWidgetItem
{
public:
    explicit DeviceRow(const _DEVICEITEMDATA& data) : m_data(data)
    {
        // Every row is user-checkable, and its tick lives in the Name column's check state.
        setFlags(flags() | Qt::ItemIsUserCheckable);
        setText(kColumnName, data.name);
        setText(kColumnAddress, data.address);
        setText(kColumnPassword, passwordMark(data.password));
        setText(kColumnStatus, distributionStatusText(data.status));
        setCheckState(kColumnName, data.ticked ? Qt::Checked : Qt::Unchecked);
    }

    bool operator<(const QTreeWidgetItem& other) const override
    {
        // A row outside a tree compares as if sorted by name.
        const int column = treeWidget() ? treeWidget()->sortColumn() : kColumnName;
        if (column == kColumnPassword)
            return (m_data.password >= 0) < (static_cast<const DeviceRow&>(other).m_data.password >= 0);
        // All other columns compare by their text.
        return QTreeWidgetItem::operator<(other);
    }

    // The tick is read from the check box, not from m_data.ticked, which is only used when a row
    // is built.
    bool isTicked() const { return checkState(kColumnName) == Qt::Checked; }

    _DEVICEITEMDATA& data() { return m_data; }
    const _DEVICEITEMDATA& data() const { return m_data; }

    void setName(const QString& name)
    {
        m_data.name = name;
        setText(kColumnName, name);
    }
    void setPassword(qint32 password)
    {
        m_data.password = password;
        setText(kColumnPassword, passwordMark(password));
    }

    void setStatus(qint32 status)
    {
        m_data.status = status;
        // A device that was not sent to did not answer.
        m_answeredAt =
            static_cast<quint32>(status) == ABIF_E_CANCELLED ? QDateTime() : QDateTime::currentDateTime();
        setText(kColumnStatus, distributionStatusText(status));
        // The longest status does not fit the column.
        setToolTip(kColumnStatus, text(kColumnStatus));
    }

    // When the device last answered; null before the first send and when it was not sent to.
    const QDateTime& answeredAt() const { return m_answeredAt; }

    // The label the questions name the device by.
    QString label() const
    {
        // A device that has not been named yet is named by its address alone.
        return m_data.name.isEmpty()
                   ? m_data.address
                   : formatResource(loadString(IDS_DEVICE_NAME_ADDRESS), {m_data.name, m_data.address});
    }

    void startPreview()
    {
        // The old preview is dropped, so wasRead() is false until this read answers.
        m_readResult.reset();
        m_difference = BookDifference();
        setChangesText(loadString(IDS_PREVIEW_READING));
    }

    // The device's book was read (result ABIF_OK, with what sending would change) or not; a
    // read that was stopped leaves the row without a preview.
    void setPreview(quint32 result, const BookDifference& difference)
    {
        // After a cancelled read m_readResult stays empty from startPreview(), so the row counts
        // as neither read nor previewed.
        if (result == ABIF_E_CANCELLED) {
            setChangesText(QString());
            return;
        }
        m_readResult = result;
        m_difference = difference;
        // Any other failure shows its status text inside IDS_PREVIEW_UNREADABLE.
        setChangesText(result == ABIF_OK
                           ? changeSummary(difference)
                           : formatResource(loadString(IDS_PREVIEW_UNREADABLE),
                                            {distributionStatusText(static_cast<qint32>(result))}));
    }

    // Only ABIF_OK counts as read, while wasPreviewed() is true for any result that was not a
    // cancel.
    bool wasRead() const { return m_readResult == quint32(ABIF_OK); }
    bool wasPreviewed() const { return m_readResult.has_value(); }
    const BookDifference& difference() const { return m_difference; }

private:
    void setChangesText(const QString& changes)
    {
        setText(kColumnChanges, changes);
        setToolTip(kColumnChanges, changes);
    }

    _DEVICEITEMDATA m_data;
    QDateTime m_answeredAt;
    std::optional<quint32> m_readResult;
    BookDifference m_difference;
};

// The preview and the run share the one book; the name query starts with the same criteria as the
// search.
CDlgDistribution::CDlgDistribution(std::shared_ptr<const PrinterBookSend> book,
                                   const DiscoverySettings& searchCriteria, QWidget* parent)
    : QDialog(parent), m_book(std::move(book)), m_preview(std::make_unique<DistributionPreview>(m_book)),
      m_run(std::make_unique<DistributionRun>(m_book)), m_searchCriteria(searchCriteria),
      m_search(new DeviceSearch(this)), m_list(new QTreeWidget),
      m_searchButton(newButton(IDS_SEARCH_AND_ADD, "searchButton")),
      m_manualAdd(newButton(IDS_MANUAL_ADD_BUTTON, "manualAddButton")), m_settings(new QGroupBox),
      m_tickSelected(new QCheckBox(loadString(IDS_TICK_SELECTED))),
      m_passwordLabel(new QLabel(loadString(IDS_PANEL_PASSWORD_LABEL))), m_password(new QLineEdit),
      m_apply(newButton(IDS_APPLY_BUTTON, "applyButton")),
      m_send(newButton(IDS_SEND_TO_CHECKED, "sendButton")),
      m_retry(newButton(IDS_RETRY_FAILED, "retryButton")),
      m_stop(newButton(IDS_CANCEL_SENDING, "stopButton")),
      m_viewChanges(newButton(IDS_VIEW_CHANGES, "viewChangesButton")),
      m_saveResults(newButton(IDS_SAVE_RESULTS, "saveResultsButton")),
      m_criteria(newButton(IDS_SEARCH_CRITERIA_DIST_BUTTON, "criteriaButton")),
      m_names(new DeviceNameQuery(searchCriteria, this))
{
    setObjectName(QStringLiteral("distribution"));
    setWindowTitle(loadString(IDS_DISTRIBUTE_TITLE));
    m_search->setObjectName(QStringLiteral("deviceSearch"));
    auto* layout = new QVBoxLayout(this);

    auto* text = new QLabel(loadString(IDS_DISTRIBUTE_TEXT));
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(m_searchButton);
    addRow->addWidget(m_manualAdd);
    addRow->addStretch();
    layout->addLayout(addRow);

    m_list->setObjectName(QStringLiteral("deviceList"));
    m_list->setAccessibleName(loadString(IDS_ACCESSIBLE_DEVICE_LIST));
    // The delegate is parented to the list, which owns it.
    m_list->setItemDelegate(new SpacedRowDelegate(m_list));
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setHeaderLabels({loadString(IDS_COLUMN_NAME), loadString(IDS_COLUMN_ADDRESS),
                             loadString(IDS_COLUMN_PASSWORD), loadString(IDS_COLUMN_STATUS),
                             loadString(IDS_COLUMN_CHANGES)});
    m_list->setColumnWidth(kColumnName, 150);
    m_list->setColumnWidth(kColumnAddress, 100);
    m_list->setColumnWidth(kColumnPassword, 100);
    m_list->setColumnWidth(kColumnStatus, 100);
    m_list->setColumnWidth(kColumnChanges, 240);
    // Clicks reach sortByColumn, which sorts on demand; until then rows keep the order in which
    // they were added.
    m_list->header()->setSectionsClickable(true);
    m_list->setMinimumSize(720, 200);
    layout->addWidget(m_list, 1);

    m_settings->setObjectName(QStringLiteral("settingsGroup"));
    m_settings->setTitle(loadString(IDS_SETTINGS));
    auto* settingsLayout = new QVBoxLayout(m_settings);
    m_tickSelected->setObjectName(QStringLiteral("tickSelected"));
    settingsLayout->addWidget(m_tickSelected);
    auto* passwordRow = new QHBoxLayout;
    m_password->setObjectName(QStringLiteral("passwordEdit"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(4);
    // The validator lets 0 to 4 digits through, so 1 to 3 digits reach applySettings, which
    // refuses them.
    m_password->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_password));
    m_passwordLabel->setBuddy(m_password);
    passwordRow->addWidget(m_passwordLabel);
    passwordRow->addWidget(m_password);
    passwordRow->addWidget(m_apply);
    passwordRow->addStretch();
    settingsLayout->addLayout(passwordRow);
    layout->addWidget(m_settings);

    auto* sendRow = new QHBoxLayout;
    sendRow->addWidget(m_send);
    sendRow->addWidget(m_stop);
    sendRow->addWidget(m_viewChanges);
    sendRow->addWidget(m_retry);
    sendRow->addWidget(m_saveResults);
    sendRow->addStretch();
    layout->addLayout(sendRow);

    auto* footRow = new QHBoxLayout;
    QPushButton* help = newButton(IDS_HELP_BUTTON, "helpButton");
    QPushButton* close = newButton(IDS_CLOSE_BUTTON, "closeButton");
    footRow->addWidget(m_criteria);
    footRow->addStretch();
    footRow->addWidget(help);
    footRow->addWidget(close);
    layout->addLayout(footRow);

    connect(m_searchButton, &QPushButton::clicked, this, &CDlgDistribution::startSearch);
    connect(m_manualAdd, &QPushButton::clicked, this, &CDlgDistribution::addManually);
    connect(m_criteria, &QPushButton::clicked, this, &CDlgDistribution::openSearchCriteria);
    connect(m_apply, &QPushButton::clicked, this, &CDlgDistribution::applySettings);
    connect(m_send, &QPushButton::clicked, this, &CDlgDistribution::sendToTicked);
    connect(m_retry, &QPushButton::clicked, this, &CDlgDistribution::retryFailed);
    connect(m_stop, &QPushButton::clicked, this, &CDlgDistribution::stopWork);
    connect(m_viewChanges, &QPushButton::clicked, this, &CDlgDistribution::viewChanges);
    connect(m_saveResults, &QPushButton::clicked, this, &CDlgDistribution::saveResults);
    connect(help, &QPushButton::clicked, this, [] { HelpWindow::showHelp(kHelpDistribution); });
    HelpWindow::bindHelpKey(this, kHelpDistribution);
    connect(close, &QPushButton::clicked, this, &CDlgDistribution::reject);
    connect(m_list, &QTreeWidget::itemChanged, this, &CDlgDistribution::rowTickChanged);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CDlgDistribution::selectionChanged);
    connect(m_list->header(), &QHeaderView::sectionClicked, this, &CDlgDistribution::sortByColumn);
    connect(m_search, &DeviceSearch::deviceFound, this, &CDlgDistribution::addFoundDevice);
    connect(m_search, &DeviceSearch::searchEnded, this, &CDlgDistribution::endOfSearch);
    connect(m_preview.get(), &DistributionPreview::deviceRead, this, &CDlgDistribution::deviceRead);
    connect(m_preview.get(), &DistributionPreview::finished, this, &CDlgDistribution::previewFinished);
    connect(m_names, &DeviceNameQuery::nameFound, this, &CDlgDistribution::nameDevice);
    connect(m_run.get(), &DistributionRun::deviceAnswered, this, &CDlgDistribution::deviceAnswered);
    connect(m_run.get(), &DistributionRun::finished, this, &CDlgDistribution::sendFinished);
    // Sets the buttons for an empty list before any work has started.
    updateControls();
}

CDlgDistribution::~CDlgDistribution()
{
    m_search->stop();
}

const _DEVICEITEMDATA& CDlgDistribution::rowData(int row) const
{
    // The cast holds because rows are only ever added as DeviceRow objects, in addFoundDevice and
    // appendRow.
    return static_cast<const DeviceRow*>(m_list->topLevelItem(row))->data();
}

int CDlgDistribution::rowCount() const
{
    return m_list->topLevelItemCount();
}

void CDlgDistribution::done(int result)
{
    // While sending, closing does not go ahead: Yes only cancels the run, and the dialog stays
    // open either way.
    if (m_run->isRunning()) {
        // Devices half written are worse than devices not written: those under way finish, and
        // the rows show which devices kept their old book.
        if (ShowMessageBox(loadString(IDS_CONFIRM_STOP_SENDING), MessageButtons::YesNo, MessageIcon::Question)
            == MessageAnswer::Yes)
            m_run->cancel();
        return;
    }
    // Once idle, every worker is stopped before the dialog closes.
    m_search->stop();
    m_names->stop();
    stopWork();
    m_preview->stop();
    QDialog::done(result);
}

void CDlgDistribution::startSearch()
{
    // A second click while a search runs is ignored.
    if (m_search->isRunning())
        return;
    // The search clears the list, so typed rows are saved with their current tick copied into
    // data.ticked, which the rebuilt rows read back; rows that were found are simply dropped.
    QList<_DEVICEITEMDATA> kept;
    for (DeviceRow* row : rows()) {
        if (!row->data().manual)
            continue;
        _DEVICEITEMDATA data = row->data();
        data.ticked = row->isTicked() ? 1 : 0;
        kept.append(data);
    }
    // If the search cannot start, the list and its ticks stay as they are.
    if (!m_search->start(m_searchCriteria))
        return;
    m_keptManualRows = kept;
    m_list->clear();
    updateControls();
}

void CDlgDistribution::addFoundDevice(int index, const DiscoveredDevice& device)
{
    _DEVICEITEMDATA data;
    data.name = device.name;
    data.address = device.address;
    // An index past the end is clamped; for example index 5 with 3 rows inserts at 3, which
    // appends.
    m_list->insertTopLevelItem(qMin(index, rowCount()), new DeviceRow(data));
}

void CDlgDistribution::endOfSearch()
{
    // Typed rows come back after all the found ones once the search ends.
    for (const _DEVICEITEMDATA& data : std::as_const(m_keptManualRows))
        appendRow(data);
    m_keptManualRows.clear();
    updateControls();
    m_searchButton->setFocus();
}

void CDlgDistribution::addManually()
{
    QStringList listed;
    for (const DeviceRow* row : rows())
        listed.append(row->data().address);
    // exec() runs an event loop in which this dialog or the child may be deleted; the QPointers
    // detect that before either is touched again.
    const QPointer<CDlgDistribution> self(this);
    const QPointer<CDlgDistAddAddress> dialog = new CDlgDistAddAddress(listed, this);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!self || !dialog)
        return;
    const QString address = dialog->address();
    // Deleted at once because it is parented to this dialog and would otherwise live until this
    // one does.
    delete dialog;
    // The limit counts all rows, found and typed; an empty answer or a full list adds nothing.
    if (!accepted || address.isEmpty() || rowCount() >= kMaxManualRows)
        return;
    _DEVICEITEMDATA data;
    data.address = address;
    data.manual = 1;
    appendRow(data);
    updateControls();
    // The row exists before the question is asked, so nameDevice has a row to fill when the answer
    // comes.
    m_names->ask(address);
}

void CDlgDistribution::nameDevice(const QString& address, const QString& name)
{
    // Each row with this exact address text that is still nameless takes the name; a name already
    // shown is never replaced.
    for (DeviceRow* row : rows()) {
        if (row->data().address == address && row->data().name.isEmpty())
            row->setName(name);
    }
}

void CDlgDistribution::openSearchCriteria()
{
    const QPointer<CDlgDistribution> self(this);
    const QPointer<CPreferenceDlg> criteria = new CPreferenceDlg(m_searchCriteria, this);
    const int result = criteria->exec();
    // The same guard as in addManually, around the criteria dialog's own event loop.
    if (!self || !criteria)
        return;
    const DiscoverySettings chosen = criteria->criteria();
    delete criteria;
    if (result != QDialog::Accepted)
        return;
    m_searchCriteria = chosen;
    // The next search uses the new criteria, and name queries switch to them too.
    m_searchCriteriaChanged = true;
    m_names->setSettings(chosen);
}

void CDlgDistribution::rowTickChanged(QTreeWidgetItem* item, int column)
{
    // Changes made through setTicked, and changes to columns other than Name, skip the limit
    // check.
    if (m_settingTicks || column != kColumnName)
        return;
    auto* row = static_cast<DeviceRow*>(item);
    // The tick that pushed the count over kMaxTickedRows is taken back without passing through
    // here again.
    if (row->isTicked() && tickedCount() > kMaxTickedRows) {
        setTicked(row, false);
        ShowMessageBox(loadString(IDS_MAXIMUM_DATA_EXCEEDED), MessageButtons::Ok, MessageIcon::Warning);
    }
    updateControls();
}

void CDlgDistribution::selectionChanged()
{
    const QList<DeviceRow*> selected = selectedRows();
    if (selected.size() == 1) {
        const qint32 password = selected.first()->data().password;
        // "%04d" shows 42 as "0042"; a row without a password shows an empty field.
        m_password->setText(password >= 0 ? QString::asprintf("%04d", password) : QString());
        m_tickSelected->setChecked(selected.first()->isTicked());
    } else if (selected.size() > 1) {
        m_password->clear();
        m_tickSelected->setChecked(std::all_of(selected.begin(), selected.end(),
                                               [](const DeviceRow* row) { return row->isTicked(); }));
    }
    updateControls();
}

void CDlgDistribution::applySettings()
{
    const QString text = m_password->text();
    // An empty field clears the password, four digits set it, and 1 to 3 digits are refused.
    if (!text.isEmpty() && text.size() < 4) {
        ShowMessageBox(loadString(IDS_ENTER_FOUR_DIGITS), MessageButtons::Ok, MessageIcon::Warning);
        m_password->setFocus();
        m_password->selectAll();
        return;
    }
    // An empty field gives -1 to every selected row; "0042" gives 42.
    const qint32 password = text.isEmpty() ? -1 : text.toInt();
    for (DeviceRow* row : selectedRows()) {
        row->setPassword(password);
        // The tick goes through the limit of ticked rows like a click on the row's box.
        row->setCheckState(kColumnName, m_tickSelected->isChecked() ? Qt::Checked : Qt::Unchecked);
    }
    updateControls();
}

void CDlgDistribution::sortByColumn(int column)
{
    // Example: clicking the current column while it is ascending turns it descending; a new
    // column, or a descending one, starts ascending.
    m_sortOrder = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                              : Qt::AscendingOrder;
    m_sortColumn = column;
    m_list->header()->setSortIndicatorShown(true);
    // The rows' own operator< decides the order, which is how the Password column sorts by whether
    // a password is set.
    m_list->sortItems(column, m_sortOrder);
}

void CDlgDistribution::sendToTicked()
{
    QList<DeviceRow*> ticked;
    for (DeviceRow* row : rows()) {
        if (row->isTicked())
            ticked.append(row);
    }
    sendTo(ticked);
}

void CDlgDistribution::retryFailed()
{
    QList<DeviceRow*> failed;
    for (DeviceRow* row : rows()) {
        if (isFailedStatus(row->data().status))
            failed.append(row);
    }
    sendTo(failed);
}

void CDlgDistribution::sendTo(const QList<DeviceRow*>& targetRows)
{
    // Does nothing while a search, preview or send runs, or when there are no rows.
    if (targetRows.isEmpty() || m_run->isRunning() || m_preview->isRunning() || m_search->isRunning())
        return;
    // What each device will lose is read from the devices themselves before anything is sent.
    QList<DistributionTarget> targets;
    for (int i = 0; i < targetRows.size(); ++i) {
        const _DEVICEITEMDATA& data = targetRows[i]->data();
        // Index i is the row's place in targetRows, which deviceRead maps back through
        // m_previewRows.
        targets.append({i, libraryAddress(data.address), data.password});
        targetRows[i]->startPreview();
    }
    m_previewRows = targetRows;
    // Cleared so that a stop from an earlier run does not cancel this one's sending.
    m_previewStopped = false;
    m_preview->start(targets);
    updateControls();
}

void CDlgDistribution::deviceRead(int index, quint32 result)
{
    // value() gives null for an index with no row, and such a call is ignored.
    if (DeviceRow* row = m_previewRows.value(index))
        row->setPreview(result, m_preview->differenceOf(index));
}

void CDlgDistribution::previewFinished()
{
    // m_previewRows is emptied before the questions, so it no longer maps indexes once the preview
    // has ended.
    const QList<DeviceRow*> previewed = std::exchange(m_previewRows, {});
    updateControls();
    // After a stop nothing is sent, and the rows keep whatever previews arrived.
    if (m_previewStopped)
        return;
    const QList<DeviceRow*> targetRows = confirmedTargets(previewed);
    if (!targetRows.isEmpty())
        startSending(targetRows, previewed);
}

QList<CDlgDistribution::DeviceRow*> CDlgDistribution::confirmedTargets(const QList<DeviceRow*>& previewed)
{
    QStringList unreadable;
    for (const DeviceRow* row : previewed) {
        // Rows left unread include cancelled reads, whose Changes text is empty.
        if (!row->wasRead())
            unreadable.append(
                formatResource(loadString(IDS_DEVICE_CHANGES), {row->label(), row->text(kColumnChanges)}));
    }
    // An empty book empties every device it reaches: it goes only where the loss can be named.
    const bool emptyBook = holdsNoPrinterEntries(m_book->book());
    bool sendUnreadable = false;
    // With an empty book the unread rows are not asked about: sendUnreadable stays false and they
    // are left out.
    if (!unreadable.isEmpty() && !emptyBook) {
        const MessageAnswer answer =
            ShowMessageBox(formatResource(loadString(IDS_CONFIRM_SEND_UNREAD), {deviceLines(unreadable)}),
                           MessageButtons::YesNoCancel, MessageIcon::Warning);
        if (answer == MessageAnswer::Cancel)
            return {};
        // Cancel stops everything, No sends only to the rows that were read, and Yes adds the
        // unread rows too.
        sendUnreadable = answer == MessageAnswer::Yes;
    }
    QList<DeviceRow*> chosen;
    QStringList losing;
    for (DeviceRow* row : previewed) {
        if (!row->wasRead() && !sendUnreadable)
            continue;
        chosen.append(row);
        // Only read rows can be listed as losing records; with an empty book every read row is
        // listed.
        if (row->wasRead() && (emptyBook || removesRecords(row->difference())))
            losing.append(formatResource(loadString(IDS_DEVICE_CHANGES),
                                         {row->label(), changeSummary(row->difference())}));
    }
    if (chosen.isEmpty())
        return {};
    // An empty book asks an extra question that names the devices it would empty.
    if (emptyBook
        && ShowMessageBox(formatResource(loadString(IDS_CONFIRM_SEND_EMPTY), {deviceLines(losing)}),
                          MessageButtons::YesNo, MessageIcon::Warning)
               != MessageAnswer::Yes)
        return {};
    // The last question gives the count of chosen devices and appends their losses, if there are
    // any.
    QString question = formatResource(loadString(IDS_CONFIRM_DISTRIBUTE), {QString::number(chosen.size())});
    if (!losing.isEmpty())
        question += QStringLiteral("\n\n") + loadString(IDS_DEVICES_WILL_LOSE) + QLatin1Char('\n')
                    + deviceLines(losing);
    if (ShowMessageBox(question, MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes)
        return {};
    return chosen;
}

void CDlgDistribution::startSending(const QList<DeviceRow*>& targetRows, const QList<DeviceRow*>& previewed)
{
    QList<DistributionTarget> targets;
    // Indexes start again at 0 over the chosen rows, separate from the preview's indexes.
    for (int i = 0; i < targetRows.size(); ++i) {
        const _DEVICEITEMDATA& data = targetRows[i]->data();
        targets.append({i, libraryAddress(data.address), data.password});
        // The status text is set directly, so the row's stored status and answer time keep their
        // old values until the device answers.
        targetRows[i]->setText(kColumnStatus, loadString(IDS_STATUS_SENDING));
    }
    // The devices left out were not updated either: their rows and the summary say so.
    m_failedSends = 0;
    for (DeviceRow* row : previewed) {
        if (!targetRows.contains(row)) {
            row->setStatus(static_cast<qint32>(ABIF_E_CANCELLED));
            ++m_failedSends;
        }
    }
    m_sendingRows = targetRows;
    m_run->start(targets);
    updateControls();
}

void CDlgDistribution::stopWork()
{
    if (m_preview->isRunning()) {
        m_previewStopped = true;
        m_preview->cancel();
    }
    // The run is cancelled whether or not it is running.
    m_run->cancel();
}

void CDlgDistribution::viewChanges()
{
    const QList<DeviceRow*> selected = selectedRows();
    // Only a single selected row whose book was read has changes to show.
    if (selected.size() != 1 || !selected.first()->wasRead())
        return;
    const QPointer<CDlgDistribution> self(this);
    const QPointer<CDlgShowChanges> changes = new CDlgShowChanges(selected.first()->difference(), this);
    changes->setWindowTitle(selected.first()->label());
    changes->exec();
    // If this dialog is gone, the changes dialog was its child and went with it.
    if (self)
        delete changes;
}

void CDlgDistribution::deviceAnswered(int index, quint32 result)
{
    DeviceRow* row = m_sendingRows.value(index);
    // Answers with an index outside m_sendingRows are ignored.
    if (!row)
        return;
    row->setStatus(static_cast<qint32>(result));
    // Result 0 unticks the row through setTicked, so a later Send to Checked skips devices that
    // are already done; any other result adds to the failures.
    if (result == 0)
        setTicked(row, false);
    else
        ++m_failedSends;
}

void CDlgDistribution::sendFinished()
{
    m_sendingRows.clear();
    updateControls();
    // Rows left out count as failures, so any device not updated gives the warning.
    if (m_failedSends == 0)
        ShowMessageBox(loadString(IDS_DATA_SENT), MessageButtons::Ok, MessageIcon::Information);
    else
        ShowMessageBox(loadString(IDS_SOME_NOT_UPDATED), MessageButtons::Ok, MessageIcon::Warning);
    // Emitted only after the user has closed the message box.
    emit distributionFinished();
}

void CDlgDistribution::saveResults()
{
    QString path;
    // A chooser set in m_chooseResultsFile replaces the save dialog; either way false means
    // nothing is written.
    const bool chosen = m_chooseResultsFile ? m_chooseResultsFile(path) : [&] {
        FileDialogRequest request;
        request.filter = loadString(IDS_CSV_FILTER);
        request.defaultExtension = loadString(IDS_CSV_EXTENSION);
        request.confirmOverwrite = true;
        return execSaveFileDialog(this, request, path);
    }();
    if (!chosen)
        return;
    QList<QStringList> lines;
    for (const DeviceRow* row : rows()) {
        // Rows whose status is -1 are left out of the file, the same test that enables Save
        // Results.
        if (row->data().status == -1)
            continue;
        lines.append({row->data().name, row->data().address, distributionStatusText(row->data().status),
                      row->answeredAt().toString(Qt::ISODate)});
    }
    if (!writeCsvReport(path,
                        {loadString(IDS_COLUMN_NAME), loadString(IDS_COLUMN_ADDRESS),
                         loadString(IDS_COLUMN_STATUS), loadString(IDS_COLUMN_TIME)},
                        lines))
        ShowMessageBox(loadString(IDS_CANNOT_WRITE_FILE));
}

void CDlgDistribution::appendRow(const _DEVICEITEMDATA& data)
{
    m_list->addTopLevelItem(new DeviceRow(data));
}

void CDlgDistribution::setTicked(DeviceRow* row, bool ticked)
{
    // The flag stays up only while the state is set, so rowTickChanged skips this one change.
    m_settingTicks = true;
    row->setCheckState(kColumnName, ticked ? Qt::Checked : Qt::Unchecked);
    m_settingTicks = false;
}

void CDlgDistribution::updateControls()
{
    const bool searching = m_search->isRunning();
    const bool sending = m_run->isRunning() || m_preview->isRunning();
    const bool idle = !searching && !sending;
    const bool selected = !m_list->selectedItems().isEmpty();
    // The settings panel needs a selection and no search running; it stays usable during a preview
    // or a send.
    for (QWidget* control : {static_cast<QWidget*>(m_settings), static_cast<QWidget*>(m_tickSelected),
                             static_cast<QWidget*>(m_passwordLabel), static_cast<QWidget*>(m_password),
                             static_cast<QWidget*>(m_apply)})
        control->setEnabled(selected && !searching);
    const QList<DeviceRow*> all = rows();
    m_searchButton->setEnabled(idle);
    // Adding a device by hand also needs room under kMaxManualRows, counted over all rows.
    m_manualAdd->setEnabled(idle && rowCount() < kMaxManualRows);
    m_send->setEnabled(idle && tickedCount() > 0);
    m_retry->setEnabled(idle && std::any_of(all.begin(), all.end(), [](const DeviceRow* row) {
                            return isFailedStatus(row->data().status);
                        }));
    m_stop->setEnabled(sending);
    const QList<DeviceRow*> selectedList = selectedRows();
    // View Changes does not wait for idle, so a previewed row can be inspected while sending goes
    // on.
    m_viewChanges->setEnabled(selectedList.size() == 1 && selectedList.first()->wasRead());
    m_saveResults->setEnabled(idle && std::any_of(all.begin(), all.end(), [](const DeviceRow* row) {
                                  return row->data().status != -1;
                              }));
}

QList<CDlgDistribution::DeviceRow*> CDlgDistribution::rows() const
{
    QList<DeviceRow*> all;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        all.append(static_cast<DeviceRow*>(m_list->topLevelItem(i)));
    return all;
}

QList<CDlgDistribution::DeviceRow*> CDlgDistribution::selectedRows() const
{
    QList<DeviceRow*> selected;
    for (DeviceRow* row : rows()) {
        if (row->isSelected())
            selected.append(row);
    }
    return selected;
}

int CDlgDistribution::tickedCount() const
{
    const QList<DeviceRow*> all = rows();
    // The count uses the check boxes as they stand, not the devices' records.
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [](const DeviceRow* row) { return row->isTicked(); }));
}
