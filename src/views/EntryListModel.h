#pragma once

#include "model/ListItemKey.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <array>
#include <vector>

class IListDocument;

// The rows of the entry list: one record key per row, its cells read from the document's current
// state whenever they are shown, so a row never shows a state the document has left. Columns are
// column keys in display order.
class EntryListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The background of a row whose record changed since it was read or saved.
    static const QColor kChangedRowColour;

    explicit EntryListModel(IListDocument* document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Every row can be dragged; the list decides whether the selection as a whole can.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setColumns(const QList<quint16>& keys);
    const QList<quint16>& columns() const { return m_columns; }
    int sectionOf(quint16 key) const { return static_cast<int>(m_columns.indexOf(key)); }
    void setTitle(quint16 key, const QString& title);

    void setRows(std::vector<ListItemKey> rows);
    // The same rows in another order; the selection and the current row follow their records.
    void reorderRows(std::vector<ListItemKey> rows);
    const std::vector<ListItemKey>& rows() const { return m_rows; }
    ListItemKey keyAt(int row) const;
    int rowOf(ListItemKey key) const;
    // The cells of the row of key shown again, or a new row at the end when there is none.
    void updateRow(ListItemKey key);
    void removeRow(ListItemKey key);

private:
    IListDocument* m_document;
    QList<quint16> m_columns;
    std::array<QString, 16> m_titles;
    std::vector<ListItemKey> m_rows;
    // The row icons by kind class (fax, e-mail, server, PC Fax) and the group cell's by kind.
    std::array<QIcon, 4> m_kindIcons;
    std::array<QIcon, 3> m_groupIcons;
};
