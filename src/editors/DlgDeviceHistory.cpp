/*
 * Shows one device's audit-log writes in a four-column list and lets the user pick one to restore.
 * Each row keeps its write's snapshot in the time cell under kSnapshotRole. Restore is enabled,
 * and becomes the default button, only while the current row holds a non-empty snapshot. Restore
 * and a double click accept the dialog, Close rejects it, and the caller then reads
 * chosenSnapshot(). Rows keep the order in which the writes are passed in.
 */
#include "editors/DlgDeviceHistory.h"

#include "app/DialogButtons.h"
#include "app/HelpWindow.h"
#include "document/ChangeKindTitle.h"
#include "exchange/BookDifference.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{
enum Column {
    kTimeColumn,
    kWrittenByColumn,
    kChangesColumn,
    kResultColumn,
};

// Stored on the time column only; chosenSnapshot() reads that same cell.
constexpr int kSnapshotRole = Qt::UserRole;
constexpr int kMinimumWidth = 720;
constexpr int kMinimumHeight = 360;

// The counts of every kind that changed, in the order Show Changes lists the kinds.
QString changesText(const QMap<QString, KindCounts>& counts)
{
    QStringList parts;
    // Kinds missing from counts are skipped, so a write that touched one kind yields one part.
    for (const BookKind kind : kindsInOrder()) {
        const auto found = counts.constFind(kindKey(kind));
        if (found == counts.constEnd())
            continue;
        // Each part fills IDS_CHANGE_KIND_COUNTS with the kind's title followed by the added,
        // changed and removed counts, in that order.
        parts.append(formatResource(loadString(IDS_CHANGE_KIND_COUNTS),
                                    {loadString(changeKindTitle(kind)), QString::number(found->added),
                                     QString::number(found->changed), QString::number(found->removed)}));
    }
    // A write whose counts name none of the listed kinds shows the fixed no-changes text instead
    // of an empty cell.
    return parts.isEmpty() ? loadString(IDS_HISTORY_NO_CHANGES) : parts.join(QStringLiteral("; "));
}

// The log keeps results in English words for scripts; success reads as the distribution says it.
QString resultText(const QString& result)
{
    // Any result other than "ok" is shown exactly as the log holds it.
    return result == QLatin1String("ok") ? loadString(IDS_STATUS_SUCCESSFUL) : result;
}
} // namespace

CDlgDeviceHistory::CDlgDeviceHistory(const QString& device, const QList<AuditEntry>& writes, QWidget* parent)
    : QDialog(parent), m_intro(new QLabel(this)), m_writes(new QTreeWidget(this)),
      m_restore(newButton(IDS_RESTORE_BUTTON, "restoreButton"))
{
    setWindowTitle(loadString(IDS_DEVICE_HISTORY_TITLE));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    auto* layout = new QVBoxLayout(this);
    m_intro->setObjectName(QStringLiteral("intro"));
    m_intro->setWordWrap(true);
    m_intro->setText(formatResource(loadString(IDS_DEVICE_HISTORY_INTRO), {device}));
    layout->addWidget(m_intro);

    m_writes->setObjectName(QStringLiteral("writes"));
    m_writes->setAccessibleName(loadString(IDS_DEVICE_HISTORY_TITLE));
    m_writes->setHeaderLabels({loadString(IDS_COLUMN_TIME), loadString(IDS_COLUMN_WRITTEN_BY),
                               loadString(IDS_COLUMN_CHANGES), loadString(IDS_COLUMN_RESULT)});
    m_writes->setRootIsDecorated(false);
    m_writes->setUniformRowHeights(true);
    m_writes->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_writes, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* help = newButton(IDS_HELP_BUTTON, "helpButton");
    QPushButton* close = newButton(IDS_CLOSE_BUTTON, "closeButton");
    buttons->addStretch();
    buttons->addWidget(m_restore);
    buttons->addWidget(close);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(m_restore, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { HelpWindow::showHelp(kHelpDeviceHistory); });
    HelpWindow::bindHelpKey(this, kHelpDeviceHistory);
    // Connected before fill() sets the first row current, so that first change already updates
    // Restore.
    connect(m_writes, &QTreeWidget::currentItemChanged, this, &CDlgDeviceHistory::updateRestore);
    // Enter reaches Restore as the default button; a double click on a write does the same.
    connect(m_writes, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A double click on a write without a snapshot does nothing, because Restore is disabled
        // for it.
        if (m_restore->isEnabled())
            accept();
    });

    // fill() runs before updateRestore() so that the first row's snapshot decides the starting
    // state of Restore.
    fill(writes);
    updateRestore();
}

void CDlgDeviceHistory::fill(const QList<AuditEntry>& writes)
{
    // With no writes the intro explains the empty history and the list is hidden; with no current
    // row, Restore then stays disabled.
    if (writes.isEmpty()) {
        m_intro->setText(loadString(IDS_DEVICE_HISTORY_NONE));
        m_writes->hide();
        return;
    }
    // The default locale's short format, applied to the write's time converted to local time.
    const QLocale locale;
    for (const AuditEntry& write : writes) {
        auto* row = new QTreeWidgetItem(m_writes);
        row->setText(kTimeColumn, locale.toString(write.time.toLocalTime(), QLocale::ShortFormat));
        // Source and command are joined by a single space.
        row->setText(kWrittenByColumn, write.source + QLatin1Char(' ') + write.command);
        row->setText(kChangesColumn, changesText(write.counts));
        // The changes text can be long, so the tooltip shows it whole.
        row->setToolTip(kChangesColumn, row->text(kChangesColumn));
        row->setText(kResultColumn, resultText(write.result));
        row->setData(kTimeColumn, kSnapshotRole, write.snapshot);
        // Writes without a kept snapshot get the same explanatory tooltip on every column, since
        // clicking them enables nothing.
        if (write.snapshot.isEmpty()) {
            for (int column = kTimeColumn; column <= kResultColumn; ++column)
                row->setToolTip(column, loadString(IDS_SNAPSHOT_NOT_KEPT));
        }
    }
    // The first row becomes current, so Enter restores it straight away when it has a snapshot.
    m_writes->setCurrentItem(m_writes->topLevelItem(0));
    // Columns are first sized to their contents, then left for the user to drag.
    m_writes->header()->setSectionResizeMode(QHeaderView::Interactive);
    for (int column = kTimeColumn; column <= kResultColumn; ++column)
        m_writes->resizeColumnToContents(column);
}

QString CDlgDeviceHistory::chosenSnapshot() const
{
    const QTreeWidgetItem* current = m_writes->currentItem();
    // With no current row this returns an empty string, the same as a write whose snapshot was not
    // kept.
    return current ? current->data(kTimeColumn, kSnapshotRole).toString() : QString();
}

void CDlgDeviceHistory::updateRestore()
{
    const bool restorable = !chosenSnapshot().isEmpty();
    m_restore->setEnabled(restorable);
    // The default button follows the enabled state, so Enter can only reach Restore when it would
    // do something.
    m_restore->setDefault(restorable);
}
