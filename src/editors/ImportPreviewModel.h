#pragma once

#include "exchange/ImportPreviewSession.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

// The rows of an import under review, for a table view: what the file gives beside what will be
// stored, stored values that differ from the file highlighted, skipped rows greyed with their
// reason. Rows are fetched from the session as the view shows them, so that a file of many
// thousands of rows opens at once.
class ImportPreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        LineColumn,
        FileNameColumn,
        NameColumn,
        FileAddressColumn,
        AddressColumn,
        StatusColumn,
        ColumnCount
    };

    ImportPreviewModel(ImportPreviewSession& session, QObject* parent = nullptr);

    // Reads the session again after a choice changed its rows.
    void reload();
    const ImportPreviewLayout& layout() const { return m_layout; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const ImportPreviewRow& rowAt(int index) const;
    QString textOf(const ImportPreviewRow& row, int column) const;
    bool isChanged(const ImportPreviewRow& row, int column) const;
    int emailColumnCount() const;

    ImportPreviewSession& m_session;
    ImportPreviewLayout m_layout;
    mutable std::vector<std::optional<ImportPreviewRow>> m_rows;
};
