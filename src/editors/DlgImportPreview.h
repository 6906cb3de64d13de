#pragma once

#include "exchange/ImportPreviewSession.h"

#include <QDialog>

class ImportPreviewModel;
class QComboBox;
class QLabel;
class QTableView;
class QTableWidget;

// "Import Preview": the rows of the file, the book they go to and what each will store, before
// anything is. The encoding, the delimiter and the field of each column can be changed; each
// change reads the file again. OK stores the rows that will be imported; Cancel stores nothing.
class DlgImportPreview : public QDialog
{
    Q_OBJECT

public:
    DlgImportPreview(ImportPreviewSession& session, QWidget* parent = nullptr);

    // The encodings offered besides the one the file was read with.
    static QStringList offeredEncodings();

private:
    void chooseEncoding(int index);
    void chooseDelimiter(int index);
    void chooseField(int column, int fieldIndex);
    void chooseUmlauts(int index);
    // Shows the layout and counts after the rows were read (again).
    void showLayout();
    void fillColumns();
    // The column choices as tall as their rows, up to a limit.
    void fitColumnsTable();

    ImportPreviewSession& m_session;
    ImportPreviewModel* m_model;
    QLabel* m_source;
    QComboBox* m_encoding;
    QComboBox* m_delimiter;
    QLabel* m_umlautsLabel;
    QComboBox* m_umlauts;
    QLabel* m_mapHint;
    QTableWidget* m_columns;
    QTableView* m_rows;
    QLabel* m_counts;
};
