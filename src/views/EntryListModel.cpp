/*
 * Table model over a list of row keys and a list of column keys. Cell text, icons and change
 * colours are not stored; data() reads them from the document's current books whenever it is
 * asked. setRows() and setColumns() reset the model. reorderRows() keeps selections and other
 * persistent indexes on their records, and updateRow() and removeRow() change one row without a
 * reset.
 */
#include "views/EntryListModel.h"

#include "document/ColumnLayout.h"
#include "model/AdrData.h"
#include "views/ListCellText.h"
#include "views/ListDocument.h"

#include <QHash>

#include <algorithm>

// Rows with a change mark get this light yellow background.
const QColor EntryListModel::kChangedRowColour(255, 255, 153);

namespace
{
QIcon listImage(const char* name)
{
    return QIcon(QStringLiteral(":/images/list/%1.svg").arg(QLatin1String(name)));
}

qint32 changedMark(const CAdrData& books, ListItemKey key)
{
    return books.changedMarkOf(listItemKind(key), listItemId(key));
}
} // namespace

EntryListModel::EntryListModel(IListDocument* document, QObject* parent)
    : QAbstractTableModel(parent),
      m_document(document), m_kindIcons{listImage("fax-entry"), listImage("email-entry"), listImage("server"),
                                        listImage("pcfax-entry")},
      m_groupIcons{listImage("fax-group"), listImage("email-group"), listImage("pcfax-group")}
{
    // Titles start as a fresh ColumnLayout's defaults, and setTitle() changes them later.
    const ColumnLayout defaults;
    for (quint16 key = 0; key < kColumnCount; ++key)
        m_titles[key] = defaults.title(key);
}

int EntryListModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: any valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int EntryListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const
{
    // Without a document or books, every cell is empty.
    const CAdrData* books = m_document ? m_document->currentBooks() : nullptr;
    if (!books || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const ListItemKey key = m_rows[static_cast<size_t>(index.row())];
    const quint16 column = m_columns.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return listCellText(*books, key, column);
    case Qt::DecorationRole:
        if (column == COL_TYPE)
            return m_kindIcons[static_cast<size_t>(listKindClass(key))];
        if (column == COL_REGISTER_GROUP && isGroupKey(key))
            return m_groupIcons[static_cast<size_t>(std::min(listKindClass(key), 2))];
        return {};
    case Qt::BackgroundRole:
        // A non-zero change mark in the books colours the whole row.
        return changedMark(*books, key) != 0 ? QVariant(kChangedRowColour) : QVariant();
    case Qt::ForegroundRole:
        // Dark text on the light highlight, whatever the palette's text colour.
        return changedMark(*books, key) != 0 ? QVariant(QColor(Qt::black)) : QVariant();
    default:
        return {};
    }
}

QVariant EntryListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const quint16 key = m_columns.at(section);
    if (role == Qt::DisplayRole)
        return m_titles[key];
    // UserRole gives the column key of a section, whatever position the column has on screen.
    if (role == Qt::UserRole)
        return key;
    return {};
}

void EntryListModel::setColumns(const QList<quint16>& keys)
{
    beginResetModel();
    m_columns = keys;
    endResetModel();
}

void EntryListModel::setTitle(quint16 key, const QString& title)
{
    // Keys past the title table are ignored, and an unchanged title emits nothing.
    if (key >= m_titles.size() || m_titles[key] == title)
        return;
    m_titles[key] = title;
    const int section = sectionOf(key);
    // A column that is not shown (section -1) keeps its new title for when it is shown, and no
    // signal is emitted.
    if (section >= 0)
        emit headerDataChanged(Qt::Horizontal, section, section);
}

void EntryListModel::setRows(std::vector<ListItemKey> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void EntryListModel::reorderRows(std::vector<ListItemKey> rows)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QHash<ListItemKey, int> newRows;
    newRows.reserve(static_cast<qsizetype>(rows.size()));
    // This maps each key to its new row; if a key appears twice, the later row wins.
    for (size_t row = 0; row < rows.size(); ++row)
        newRows.insert(rows[row], static_cast<int>(row));
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        // keyAt() still reads the old rows, since m_rows is replaced afterwards. A key that moved
        // from row 3 to row 0 moves its index to row 0 in the same column; a key that is gone gets
        // an invalid index.
        const int row = newRows.value(keyAt(index.row()), -1);
        after.append(row < 0 ? QModelIndex() : this->index(row, index.column()));
    }
    m_rows = std::move(rows);
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

ListItemKey EntryListModel::keyAt(int row) const
{
    // Out of range gives key 0.
    return row >= 0 && row < rowCount() ? m_rows[static_cast<size_t>(row)] : 0;
}

int EntryListModel::rowOf(ListItemKey key) const
{
    // A linear search, so the cost grows with the number of rows.
    const auto found = std::find(m_rows.begin(), m_rows.end(), key);
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

void EntryListModel::updateRow(ListItemKey key)
{
    // A listed key has its whole row repainted; an unlisted one is appended, so with 5 rows it
    // becomes row 5.
    const int row = rowOf(key);
    if (row >= 0) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        return;
    }
    beginInsertRows(QModelIndex(), rowCount(), rowCount());
    m_rows.push_back(key);
    endInsertRows();
}

void EntryListModel::removeRow(ListItemKey key)
{
    const int row = rowOf(key);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

Qt::ItemFlags EntryListModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Every valid cell can start a drag, which the tree accepts as a copy.
    return index.isValid() ? flags | Qt::ItemIsDragEnabled : flags;
}
