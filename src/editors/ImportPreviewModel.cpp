/*
 * A table model over an ImportPreviewSession. reload copies the layout (row count, book, column
 * fields). Each row is fetched from the session only when the view first asks for it, then cached
 * in m_rows. Display text, tooltips, highlights and grey text all follow from a row's skip reason
 * and change flags. After the session's rows change, reload must run, or the cache and layout stay
 * stale; its model reset tells attached views.
 */
#include "editors/ImportPreviewModel.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

namespace
{
// The highlight of a value that differs from the file's: the list's colour for changed entries.
const QColor kChangedBackground(255, 255, 153);

// The e-mail book labels its address columns as e-mail; the other books label them as fax numbers.
StringId addressLabel(ExchangeBook book)
{
    return book == ExchangeBook::EMail ? IDS_IMPORT_FIELD_EMAIL : IDS_IMPORT_FIELD_FAX_NUMBER;
}
} // namespace

ImportPreviewModel::ImportPreviewModel(ImportPreviewSession& session, QObject* parent)
    : QAbstractTableModel(parent), m_session(session)
{
    reload();
}

void ImportPreviewModel::reload()
{
    beginResetModel();
    m_layout = m_session.layout();
    // Every slot starts empty, so nothing is fetched yet. For example, 10,000 rows get 10,000
    // empty slots and no session reads.
    m_rows.assign(static_cast<size_t>(m_layout.rowCount), std::nullopt);
    endResetModel();
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : m_layout.rowCount;
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// The method is const but fills the mutable cache on first access. The index must lie within the
// row count, which data() checks before calling.
const ImportPreviewRow& ImportPreviewModel::rowAt(int index) const
{
    std::optional<ImportPreviewRow>& row = m_rows[static_cast<size_t>(index)];
    if (!row)
        row = m_session.row(index);
    return *row;
}

QString ImportPreviewModel::textOf(const ImportPreviewRow& row, int column) const
{
    const bool mail = m_layout.book == ExchangeBook::EMail;
    // Only a row with no skip reason is stored. A skipped row leaves its stored columns blank but
    // still shows its line and file values.
    const bool stored = row.skipReason == ImportSkipReason::None;
    switch (column) {
    case LineColumn:
        return QString::number(row.line);
    case FileNameColumn:
        return row.fileName;
    case NameColumn:
        return stored ? row.name : QString();
    case FileAddressColumn:
        // The address columns show e-mail for the e-mail book and numbers for the others.
        return mail ? row.fileEMail : row.fileNumbers;
    case AddressColumn:
        return stored ? (mail ? row.email : row.number) : QString();
    case StatusColumn: {
        if (!stored)
            return importSkipReasonText(row.skipReason);
        const QString status =
            loadString(row.changes != 0 ? IDS_IMPORT_STATUS_CHANGED : IDS_IMPORT_STATUS_IMPORTED);
        // Which of a contact's addresses is stored is only a question when the file has several.
        if (!mail || row.emailColumn.isEmpty() || emailColumnCount() < 2)
            return status;
        return formatResource(loadString(IDS_IMPORT_EMAIL_FROM_COLUMN), {status, row.emailColumn});
    }
    default:
        return QString();
    }
}

// The number of file columns mapped to e-mail.
int ImportPreviewModel::emailColumnCount() const
{
    return static_cast<int>(m_layout.columnFields.count(ImportField::EMail));
}

// Only stored rows are highlighted. Name flags mark the name, number conversion marks the address,
// and any change marks the status.
bool ImportPreviewModel::isChanged(const ImportPreviewRow& row, int column) const
{
    if (row.skipReason != ImportSkipReason::None)
        return false;
    if (column == NameColumn)
        return (row.changes & (NameTransliterated | NameUnconvertible | NameCut | NameComposed)) != 0;
    if (column == AddressColumn)
        return (row.changes & NumberConverted) != 0;
    return column == StatusColumn && row.changes != 0;
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const
{
    // Rows beyond the layout's count are refused before they reach the cache.
    if (!index.isValid() || index.row() >= m_layout.rowCount)
        return QVariant();
    const ImportPreviewRow& row = rowAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return textOf(row, index.column());
    case Qt::ToolTipRole:
        // The status column always has a tip; other columns have one only when highlighted.
        // Skipped rows give their reason, and stored rows list their change texts one per line.
        if (index.column() == StatusColumn || isChanged(row, index.column()))
            return row.skipReason != ImportSkipReason::None
                       ? importSkipReasonText(row.skipReason)
                       : importChangeTexts(row.changes).join(QLatin1Char('\n'));
        return QVariant();
    case Qt::BackgroundRole:
        return isChanged(row, index.column()) ? QBrush(kChangedBackground) : QVariant();
    case Qt::ForegroundRole:
        // Skipped rows use the disabled text colour in every column.
        if (row.skipReason != ImportSkipReason::None)
            return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        // Dark text on the light highlight, whatever the desktop's colours.
        return isChanged(row, index.column()) ? QBrush(Qt::black) : QVariant();
    default:
        return QVariant();
    }
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headings; rows have none.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    // The name and address labels are each set into the in-file or stored heading template.
    const QString name = loadString(IDS_IMPORT_FIELD_NAME);
    const QString address = loadString(addressLabel(m_layout.book));
    switch (section) {
    case LineColumn:
        return loadString(IDS_IMPORT_COLUMN_LINE);
    case FileNameColumn:
        return formatResource(loadString(IDS_IMPORT_COLUMN_IN_FILE), {name});
    case NameColumn:
        return formatResource(loadString(IDS_IMPORT_COLUMN_STORED), {name});
    case FileAddressColumn:
        return formatResource(loadString(IDS_IMPORT_COLUMN_IN_FILE), {address});
    case AddressColumn:
        return formatResource(loadString(IDS_IMPORT_COLUMN_STORED), {address});
    case StatusColumn:
        return loadString(IDS_IMPORT_COLUMN_STATUS);
    default:
        return QVariant();
    }
}
