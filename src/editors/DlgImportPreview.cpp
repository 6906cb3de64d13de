/*
 * Previews an import held by an ImportPreviewSession before anything is stored. A form shows the
 * source book and format and offers the encoding, delimiter and umlaut choices. A table maps each
 * file column to a field, and a view shows the rows through ImportPreviewModel, followed by the
 * counts. Each combo box reacts to activated, which fires only on a user's choice. Its handler
 * passes the choice to the session, reloads the model only when the session reports a change, and
 * then calls showLayout. showLayout refills every widget from the model's layout, with each
 * combo's signals blocked while its index is set.
 */
#include "editors/DlgImportPreview.h"

#include "app/DialogButtons.h"
#include "app/HelpWindow.h"
#include "app/LinkedLabel.h"
#include "editors/ImportPreviewModel.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace
{
// Pairs a delimiter with its label. The character goes into m_delimiter as item data:
// chooseDelimiter reads it back with toChar, and showLayout finds it with findData.
struct DelimiterChoice
{
    char16_t delimiter;
    StringId text;
};
constexpr std::array<DelimiterChoice, 3> kDelimiters = {{
    {u',', IDS_DELIMITER_COMMA},
    {u';', IDS_DELIMITER_SEMICOLON},
    {u'\t', IDS_DELIMITER_TAB},
}};

// Any book other than Fax and EMail, PcFax included, falls to the PC Fax name.
StringId bookName(ExchangeBook book)
{
    switch (book) {
    case ExchangeBook::Fax:
        return IDS_EXPORT_FAX;
    case ExchangeBook::EMail:
        return IDS_EXPORT_EMAIL;
    default:
        return IDS_EXPORT_PCFAX;
    }
}

// Any format other than VCard, Ldif and Recipients falls to the CSV name.
StringId formatName(ImportFormat format)
{
    switch (format) {
    case ImportFormat::VCard:
        return IDS_IMPORT_FORMAT_VCARD;
    case ImportFormat::Ldif:
        return IDS_IMPORT_FORMAT_LDIF;
    case ImportFormat::Recipients:
        return IDS_IMPORT_FORMAT_RECIPIENTS;
    default:
        return IDS_IMPORT_FORMAT_CSV;
    }
}

// The rows' columns fit the texts of this many rows around the visible ones, up to this width.
constexpr int kMeasuredRows = 50;
constexpr int kMaximumColumnWidth = 320;
// boundedTo takes the smaller value in each dimension. On an available area of 1000x700, 90% is
// 900x630, so the dialog opens at 900x630 instead of 920x640.
const QSize kPreferredSize(920, 640);
constexpr double kMostScreenShare = 0.9;
// The column choices take the room they need up to this many rows; more scroll.
constexpr int kMostColumnRowsShown = 8;
} // namespace

// The encoding combo starts with this fixed list. showLayout appends the encoding the layout
// reports when it is not among them.
QStringList DlgImportPreview::offeredEncodings()
{
    return {QStringLiteral("UTF-8"),        QStringLiteral("UTF-16LE"),    QStringLiteral("UTF-16BE"),
            QStringLiteral("windows-1252"), QStringLiteral("ISO-8859-15"), QStringLiteral("windows-1250"),
            QStringLiteral("windows-1251"), QStringLiteral("GBK"),         QStringLiteral("GB18030"),
            QStringLiteral("Big5"),         QStringLiteral("windows-949"), QStringLiteral("Shift_JIS"),
            QStringLiteral("EUC-JP"),       QStringLiteral("ISO-2022-JP")};
}

// The model is a child of the dialog and reads from the same session that the handlers change. The
// widgets are filled once by showLayout before the handlers are connected.
DlgImportPreview::DlgImportPreview(ImportPreviewSession& session, QWidget* parent)
    : QDialog(parent), m_session(session), m_model(new ImportPreviewModel(session, this))
{
    setObjectName(QStringLiteral("importPreviewDialog"));
    setWindowTitle(loadString(IDS_IMPORT_PREVIEW_TITLE));
    auto* layout = new QVBoxLayout(this);

    auto* form = new QFormLayout;
    m_source = new QLabel;
    m_source->setObjectName(QStringLiteral("importSourceLabel"));
    form->addRow(loadString(IDS_IMPORT_PREVIEW_BOOK), m_source);
    m_encoding = new QComboBox;
    m_encoding->setObjectName(QStringLiteral("importEncodingCombo"));
    m_encoding->addItems(offeredEncodings());
    form->addRow(loadString(IDS_IMPORT_PREVIEW_ENCODING), m_encoding);
    m_delimiter = new QComboBox;
    m_delimiter->setObjectName(QStringLiteral("importDelimiterCombo"));
    for (const DelimiterChoice& choice : kDelimiters)
        m_delimiter->addItem(loadString(choice.text), QChar(choice.delimiter));
    form->addRow(loadString(IDS_IMPORT_PREVIEW_DELIMITER), m_delimiter);
    m_umlauts = new QComboBox;
    m_umlauts->setObjectName(QStringLiteral("importUmlautsCombo"));
    // Index 0 means German umlauts and index 1 means plain spelling. showLayout selects by that
    // position (germanUmlauts ? 0 : 1), so the order must stay.
    m_umlauts->addItem(loadString(IDS_UMLAUTS_GERMAN), true);
    m_umlauts->addItem(loadString(IDS_UMLAUTS_PLAIN), false);
    m_umlautsLabel = new QLabel(loadString(IDS_IMPORT_PREVIEW_UMLAUTS));
    m_umlautsLabel->setBuddy(m_umlauts);
    form->addRow(m_umlautsLabel, m_umlauts);
    layout->addLayout(form);

    m_mapHint = new QLabel(loadString(IDS_IMPORT_PREVIEW_MAP_COLUMNS));
    m_mapHint->setObjectName(QStringLiteral("importMapHint"));
    m_mapHint->setWordWrap(true);
    layout->addWidget(m_mapHint);
    auto* columnsLabel = new QLabel(loadString(IDS_IMPORT_PREVIEW_COLUMNS));
    layout->addWidget(columnsLabel);
    // Column 0 holds the file's column title. Column 1 holds a combo box placed over the cell by
    // fillColumns, one for each file column.
    m_columns = new QTableWidget(0, 2);
    m_columns->setObjectName(QStringLiteral("importColumnsTable"));
    m_columns->setHorizontalHeaderLabels(
        {loadString(IDS_IMPORT_COLUMN_TITLE), loadString(IDS_IMPORT_COLUMN_FIELD)});
    m_columns->horizontalHeader()->setStretchLastSection(true);
    m_columns->verticalHeader()->hide();
    m_columns->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on from the column choices to the rest of the dialog instead of round the cells.
    m_columns->setTabKeyNavigation(false);
    linkLabel(columnsLabel, m_columns);
    layout->addWidget(m_columns);

    m_rows = new QTableView;
    m_rows->setObjectName(QStringLiteral("importRowsView"));
    m_rows->setAccessibleName(loadString(IDS_ACCESSIBLE_IMPORT_ROWS));
    m_rows->setTabKeyNavigation(false);
    m_rows->setModel(m_model);
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setWordWrap(false);
    m_rows->verticalHeader()->hide();
    // Fixed row heights let the view place thousands of rows without measuring them.
    m_rows->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_rows->horizontalHeader()->setStretchLastSection(true);
    // Measuring a few rows keeps a large file quick to show.
    m_rows->horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);
    m_rows->horizontalHeader()->setMaximumSectionSize(kMaximumColumnWidth);
    layout->addWidget(m_rows, 1);

    m_counts = new QLabel;
    m_counts->setObjectName(QStringLiteral("importCountsLabel"));
    layout->addWidget(m_counts);
    addDialogButtons(this, layout, kHelpImportPreview);
    // At a large scale the preferred size would leave OK and Cancel off the screen.
    resize(kPreferredSize.boundedTo(screen()->availableGeometry().size() * kMostScreenShare));

    showLayout();
    connect(m_encoding, qOverload<int>(&QComboBox::activated), this, &DlgImportPreview::chooseEncoding);
    connect(m_delimiter, qOverload<int>(&QComboBox::activated), this, &DlgImportPreview::chooseDelimiter);
    connect(m_umlauts, qOverload<int>(&QComboBox::activated), this, &DlgImportPreview::chooseUmlauts);
}

// Runs after construction and after every choice, so the widgets always show the model's current
// layout rather than what the user last clicked.
void DlgImportPreview::showLayout()
{
    const ImportPreviewLayout& read = m_model->layout();
    // The '&' mnemonic markers are stripped from the book's label before the em dash and the
    // format name are appended.
    m_source->setText(loadString(bookName(read.book)).remove(QLatin1Char('&')) + QStringLiteral(" \u2014 ")
                      + loadString(formatName(read.format)));
    {
        const QSignalBlocker blocker(m_encoding);
        // MatchFixedString compares without case. An unlisted encoding is appended once, and later
        // calls then find it.
        int index = m_encoding->findText(read.encoding, Qt::MatchFixedString);
        if (index < 0) {
            m_encoding->addItem(read.encoding);
            index = m_encoding->count() - 1;
        }
        m_encoding->setCurrentIndex(index);
    }
    // The delimiter and the column mapping matter only for CSV, so both are disabled for other
    // formats.
    const bool csv = read.format == ImportFormat::Csv;
    m_delimiter->setEnabled(csv);
    {
        const QSignalBlocker blocker(m_delimiter);
        // findData gives -1 for a delimiter that is not offered. std::max then selects the first
        // item, the comma.
        m_delimiter->setCurrentIndex(std::max(0, m_delimiter->findData(read.delimiter)));
    }
    // The PC Fax book keeps the file's letters: only the printer's books spell umlauts out.
    const bool printerBook = read.book != ExchangeBook::PcFax;
    m_umlautsLabel->setVisible(printerBook);
    m_umlauts->setVisible(printerBook);
    {
        const QSignalBlocker blocker(m_umlauts);
        m_umlauts->setCurrentIndex(read.germanUmlauts ? 0 : 1);
    }
    m_mapHint->setText(
        loadString(read.fieldsFromContent ? IDS_IMPORT_PREVIEW_BY_CONTENT : IDS_IMPORT_PREVIEW_MAP_COLUMNS));
    // The hint appears only for a CSV file whose header was not recognised. Its text depends on
    // whether fields were taken from the content.
    m_mapHint->setVisible(csv && !read.headerRecognised);
    m_columns->setEnabled(csv);
    fillColumns();
    // Runs after each reload, because changing the encoding or delimiter can change the column
    // texts.
    m_rows->resizeColumnsToContents();
    m_counts->setText(formatResource(loadString(IDS_IMPORT_PREVIEW_COUNTS),
                                     {QString::number(read.rowsToImport), QString::number(read.rowCount)}));
}

// Keeps one table row per file column. The combo boxes from an earlier call are reused, so their
// connections are made only once. Rows beyond a smaller new count are dropped by setRowCount.
void DlgImportPreview::fillColumns()
{
    const ImportPreviewLayout& read = m_model->layout();
    const int count = static_cast<int>(read.columnTitles.size());
    if (m_columns->rowCount() != count)
        m_columns->setRowCount(count);
    // The choices follow the table in the Tab order, the rows come after them.
    QWidget* previous = m_columns;
    for (int column = 0; column < count; ++column) {
        m_columns->setItem(column, 0, new QTableWidgetItem(read.columnTitles.at(column)));
        auto* field = qobject_cast<QComboBox*>(m_columns->cellWidget(column, 1));
        if (!field) {
            field = new QComboBox;
            field->setObjectName(QStringLiteral("importFieldCombo%1").arg(column));
            // The items are every ImportField value from 0 to Count - 1 in order. A combo index
            // therefore equals the field's value, which chooseField casts back.
            for (quint32 value = 0; value < static_cast<quint32>(ImportField::Count); ++value)
                field->addItem(importFieldName(static_cast<ImportField>(value)));
            connect(field, qOverload<int>(&QComboBox::activated), this,
                    [this, column](int fieldIndex) { chooseField(column, fieldIndex); });
            m_columns->setCellWidget(column, 1, field);
        }
        const QSignalBlocker blocker(field);
        // A column with no entry in columnFields shows Ignored.
        field->setCurrentIndex(static_cast<int>(read.columnFields.value(column, ImportField::Ignored)));
        // The choice is a widget over the cell, outside the table's accessible cells: the cell
        // holds the chosen field's name too, and the box is named after its column.
        m_columns->setItem(column, 1, new QTableWidgetItem(field->currentText()));
        field->setAccessibleName(read.columnTitles.at(column));
        setTabOrder(previous, field);
        previous = field;
    }
    // The tab chain ends with the rows view. With zero columns it runs straight from the table to
    // the rows.
    setTabOrder(previous, m_rows);
    fitColumnsTable();
}

// The height covers both frames, the header and at most kMostColumnRowsShown rows. For example,
// with a 1-pixel frame, a 24-pixel header and 22-pixel rows, 3 rows give 2 + 24 + 66 = 92. Twelve
// rows count only 8, giving 2 + 24 + 176 = 202, and the rest scroll.
void DlgImportPreview::fitColumnsTable()
{
    m_columns->resizeRowsToContents();
    int height = 2 * m_columns->frameWidth() + m_columns->horizontalHeader()->sizeHint().height();
    for (int row = 0; row < std::min(m_columns->rowCount(), kMostColumnRowsShown); ++row)
        height += m_columns->rowHeight(row);
    m_columns->setFixedHeight(height);
}

// The session's setter reports whether anything changed, and only then is the file read again.
// showLayout runs in either case, so the combo shows the layout's encoding afterwards.
void DlgImportPreview::chooseEncoding(int index)
{
    if (m_session.setEncoding(m_encoding->itemText(index)))
        m_model->reload();
    showLayout();
}

// Same pattern as chooseEncoding, with the QChar stored as the item's data.
void DlgImportPreview::chooseDelimiter(int index)
{
    if (m_session.setDelimiter(m_delimiter->itemData(index).toChar()))
        m_model->reload();
    showLayout();
}

// fieldIndex is the combo index, which equals the ImportField value given the order in which
// fillColumns adds the items.
void DlgImportPreview::chooseField(int column, int fieldIndex)
{
    if (m_session.setColumnField(column, static_cast<ImportField>(fieldIndex)))
        m_model->reload();
    showLayout();
}

// The item data holds true for German umlauts and false for plain spelling.
void DlgImportPreview::chooseUmlauts(int index)
{
    if (m_session.setGermanUmlauts(m_umlauts->itemData(index).toBool()))
        m_model->reload();
    showLayout();
}
