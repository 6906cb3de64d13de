/*
 * Builds a dialog that shows a BookDifference as a tree. Each book kind gets one spanned row with
 * its counts, each changed record gets one spanned row under its kind, and each changed field gets
 * one row under its record, with the before and after values in the second and third columns. The
 * purpose given to the constructor picks the title, column headings, intro text and buttons. In
 * the device-changed form, each button stores its choice in m_choice before closing, and choice()
 * reads it afterwards. fill() runs last in the constructor, after the tree and its headings exist.
 */
#include "editors/DlgShowChanges.h"

#include "app/DialogButtons.h"
#include "app/HelpWindow.h"
#include "document/ChangeKindTitle.h"
#include "editors/ChangeSummary.h"
#include "exchange/BookDifference.h"
#include "model/AdrMember.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{
// Tree columns: the item title, then the earlier value (on the device, or as read), then the later
// value (to be saved, or on the device now).
enum Column {
    kItemColumn,
    kDeviceColumn,
    kSavedColumn,
};

// Passed to setMinimumSize, so the user cannot shrink the dialog below 640 by 400.
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 400;

// Changed breaks out of the switch and reaches the final return, so any value outside the three
// cases is also labelled as changed.
StringId typeText(ChangeType type)
{
    switch (type) {
    case ChangeType::Added:
        return IDS_CHANGE_ADDED;
    case ChangeType::Removed:
        return IDS_CHANGE_REMOVED;
    case ChangeType::Changed:
        break;
    }
    return IDS_CHANGE_CHANGED;
}

// The field keys of the difference under the titles the list and the editors show them with.
QString fieldTitle(const QString& field)
{
    // Built once, on the first call. A key missing from the table is shown as the raw key rather
    // than as a blank title.
    static const QHash<QString, StringId> kTitles{
        {QStringLiteral("name"), IDS_COLUMN_NAME_TITLE},
        {QStringLiteral("number"), IDS_COLUMN_PHONE_NUMBER},
        {QStringLiteral("address"), IDS_COLUMN_EMAIL_ADDRESS},
        {QStringLiteral("members"), IDS_CHANGE_FIELD_MEMBERS},
        {QStringLiteral("type"), IDS_COLUMN_SERVER_TYPE},
        {QStringLiteral("server"), IDS_COLUMN_SERVER_NAME},
        {QStringLiteral("shareName"), IDS_COLUMN_SHARE_NAME},
        {QStringLiteral("path"), IDS_COLUMN_PATH},
        {QStringLiteral("loginName"), IDS_COLUMN_LOGIN_NAME},
        {QStringLiteral("password"), IDS_LOGIN_PASSWORD},
        {QStringLiteral("port"), IDS_COLUMN_PORT_NUMBER},
        {QStringLiteral("company"), IDS_COLUMN_COMPANY},
        {QStringLiteral("note"), IDS_COLUMN_NOTE},
        {QStringLiteral("commMode"), IDS_COMMUNICATION_MODE},
        {QStringLiteral("subject"), IDS_SUBJECT_LINE},
        {QStringLiteral("body"), IDS_MESSAGE_BODY},
    };
    const auto title = kTitles.constFind(field);
    return title == kTitles.constEnd() ? field : loadString(*title);
}

// The server type travels as "smb" or "ftp"; the user reads it as the editor names it.
QString fieldValue(const QString& field, const QString& value)
{
    // Only the "type" field is translated. Every other field, and an empty type, pass through
    // unchanged. Any non-empty type other than "smb" gets the FTP label.
    if (field != QLatin1String("type") || value.isEmpty())
        return value;
    return loadString(value == QLatin1String("smb") ? IDS_SERVER_TYPE_SMB : IDS_SERVER_TYPE_FTP);
}

// Adds one child row per field change under parent, with the before value in the device column and
// the after value in the saved column.
void addFieldRows(QTreeWidgetItem* parent, const QList<FieldChange>& fields)
{
    for (const FieldChange& change : fields) {
        auto* row = new QTreeWidgetItem(parent);
        row->setText(kItemColumn, fieldTitle(change.field));
        row->setText(kDeviceColumn, fieldValue(change.field, change.before));
        row->setText(kSavedColumn, fieldValue(change.field, change.after));
        // A message body may run over several lines; the tip shows it whole.
        row->setToolTip(kDeviceColumn, row->text(kDeviceColumn));
        row->setToolTip(kSavedColumn, row->text(kSavedColumn));
    }
}
} // namespace

// The one-argument form is the save preview.
CDlgShowChanges::CDlgShowChanges(const BookDifference& difference, QWidget* parent)
    : CDlgShowChanges(difference, Purpose::Save, parent)
{}

CDlgShowChanges::CDlgShowChanges(const BookDifference& difference, Purpose purpose, QWidget* parent)
    : QDialog(parent), m_summary(new QLabel(this)), m_changes(new QTreeWidget(this))
{
    const bool deviceChanged = purpose == Purpose::DeviceChanged;
    setWindowTitle(loadString(deviceChanged ? IDS_DEVICE_CHANGED_TITLE : IDS_SHOW_CHANGES_TITLE));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    auto* layout = new QVBoxLayout(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    m_changes->setObjectName(QStringLiteral("changes"));
    m_changes->setHeaderLabels(
        {loadString(IDS_COLUMN_ITEM), loadString(deviceChanged ? IDS_COLUMN_AS_READ : IDS_COLUMN_ON_DEVICE),
         loadString(deviceChanged ? IDS_COLUMN_ON_DEVICE_NOW : IDS_COLUMN_TO_BE_SAVED)});
    m_changes->setSelectionMode(QAbstractItemView::SingleSelection);
    m_changes->setUniformRowHeights(true);
    layout->addWidget(m_changes, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The Help button and the help key open the same topic.
    QPushButton* help = newButton(IDS_HELP_BUTTON, "helpButton");
    buttons->addWidget(help);
    connect(help, &QPushButton::clicked, this, [] { HelpWindow::showHelp(kHelpShowChanges); });
    HelpWindow::bindHelpKey(this, kHelpShowChanges);
    // The purpose-specific buttons come after Help and sit right-aligned behind the stretch.
    if (deviceChanged)
        addChangedDeviceButtons(buttons);
    else
        addSaveButtons(buttons);
    layout->addLayout(buttons);

    fill(difference, deviceChanged ? IDS_DEVICE_CHANGED_INTRO : IDS_SHOW_CHANGES_INTRO);
}

// Close is the default button, so Enter closes. It rejects, so in this form the dialog never ends
// accepted.
void CDlgShowChanges::addSaveButtons(QBoxLayout* buttons)
{
    QPushButton* close = newButton(IDS_CLOSE_BUTTON, "closeButton");
    close->setDefault(true);
    buttons->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

// Escape and closing the window cancel, as the Cancel button does.
void CDlgShowChanges::addChangedDeviceButtons(QBoxLayout* buttons)
{
    // One entry per button, in the order they are laid out.
    const struct
    {
        StringId text;
        const char* objectName;
        ChangedDeviceChoice choice;
    } kChoices[] = {
        {IDS_MERGE_BUTTON, "mergeButton", ChangedDeviceChoice::Merge},
        {IDS_RELOAD_BUTTON, "reloadButton", ChangedDeviceChoice::Reload},
        {IDS_CANCEL, "cancelButton", ChangedDeviceChoice::Cancel},
    };
    for (const auto& entry : kChoices) {
        QPushButton* button = newButton(entry.text, entry.objectName);
        buttons->addWidget(button);
        // Copied into a local so the lambda captures the value rather than a reference into the
        // loop's entry.
        const ChangedDeviceChoice choice = entry.choice;
        connect(button, &QPushButton::clicked, this, [this, choice] {
            m_choice = choice;
            // Cancel rejects while Merge and Reload accept, so a caller can test exec() for cancel
            // and then read choice(). m_choice starts as Cancel, so Escape or closing the window
            // also reports Cancel.
            done(choice == ChangedDeviceChoice::Cancel ? QDialog::Rejected : QDialog::Accepted);
        });
        // Merge is the default button, so Enter merges.
        if (choice == ChangedDeviceChoice::Merge)
            button->setDefault(true);
    }
}

void CDlgShowChanges::fill(const BookDifference& difference, StringId intro)
{
    // A refused save asks its question even when what changed on the device lies outside what
    // the list shows.
    if (difference.isEmpty() && intro == IDS_SHOW_CHANGES_INTRO) {
        // The tree is hidden, leaving only the no-changes message.
        m_summary->setText(loadString(IDS_SHOW_CHANGES_NONE));
        m_changes->hide();
        return;
    }
    m_summary->setText(loadString(intro));
    // Kinds appear in kindsInOrder() order, and a kind with nothing counted gets no row. For
    // example, 2 added, 0 changed and 1 removed sum to 3, so the kind gets a row titled by
    // kindCountsText.
    for (const BookKind kind : kindsInOrder()) {
        const KindCounts counts = difference.countsOf(kind);
        if (counts.added + counts.changed + counts.removed == 0)
            continue;
        auto* kindItem = new QTreeWidgetItem(m_changes);
        kindItem->setText(kItemColumn, kindCountsText(kind, counts));
        kindItem->setFirstColumnSpanned(true);
        // The records are scanned once per kind, so within a kind they keep their order in
        // difference.records.
        for (const RecordChange& change : difference.records) {
            if (change.kind != kind)
                continue;
            // Subject and body are one setting, not a record: their fields stand under the kind.
            if (change.id == 0) {
                addFieldRows(kindItem, change.fields);
                continue;
            }
            // The title is filled from the formatted id, the record name and the type label.
            auto* recordItem = new QTreeWidgetItem(kindItem);
            recordItem->setText(kItemColumn, formatResource(loadString(IDS_CHANGE_RECORD),
                                                            {formatIdText(change.id), change.name,
                                                             loadString(typeText(change.type))}));
            recordItem->setFirstColumnSpanned(true);
            addFieldRows(recordItem, change.fields);
        }
    }
    // Expanding shows every field at once. The first column is sized to its text, and Interactive
    // lets the user widen the columns afterwards.
    m_changes->expandAll();
    m_changes->header()->setSectionResizeMode(QHeaderView::Interactive);
    m_changes->resizeColumnToContents(kItemColumn);
}
