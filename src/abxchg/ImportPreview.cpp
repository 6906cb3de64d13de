/*
 * Holds a whole import file in memory and keeps a judged copy of every row for the user to review.
 * Each setter stores one choice and calls read, which detects the layout again with all choices so
 * far, reads every row and judges it. The first limit usable rows count toward rowsToImport, and
 * later ones are marked as book full. appendTo stores exactly the rows still marked usable.
 */
#include "abxchg/ImportPreview.h"

#include "abxchg/ImportBuilder.h"

#include <QStringDecoder>

ImportPreview::ImportPreview(QByteArray bytes, uint32_t target, int limit, const QString& internationalPrefix,
                             uint32_t languageId)
    : m_bytes(std::move(bytes)), m_target(target), m_limit(limit), m_internationalPrefix(internationalPrefix),
      m_languageId(languageId)
{
    read();
}

void ImportPreview::read()
{
    m_layout = detectImportLayout(m_bytes, m_choices, m_languageId);
    // The detected fields become the starting point of the user's mapping, so that remapping one
    // column keeps the others as they were.
    m_choices.columnFields = m_layout.columnFields;
    m_rows.clear();
    m_rowsToImport = 0;
    const ImportRules judging = rules();
    // judging lives until readImportRows returns, and the sink reads every row to the end, so rows
    // holds the whole file.
    m_readResult = readImportRows(m_bytes, m_layout, [this, &judging](const ImportRow& row) {
        Row judged{row, judgeImportRow(row, judging)};
        if (judged.verdict.skipReason() == ABIF_SKIP_NONE) {
            // With a limit of 2 and three usable rows, the third is marked BOOK_FULL and stays in
            // rows for the user to see.
            if (m_rowsToImport < m_limit)
                ++m_rowsToImport;
            else
                judged.verdict.markBookFull();
        }
        m_rows.push_back(std::move(judged));
        return true;
    });
}

ImportRules ImportPreview::rules() const
{
    return {m_target, m_internationalPrefix, m_layout.umlauts};
}

bool ImportPreview::setEncoding(const QByteArray& encoding)
{
    // An unknown encoding returns before anything changes, so the choices and rows stay as they
    // were.
    if (!QStringDecoder(encoding.constData()).isValid())
        return false;
    m_choices.encoding = encoding;
    read();
    return true;
}

void ImportPreview::setDelimiter(QChar delimiter)
{
    m_choices.delimiter = delimiter;
    // Another delimiter makes other columns: they are detected afresh.
    m_choices.columnFields.clear();
    read();
}

void ImportPreview::setColumnField(int column, uint32_t field)
{
    // A layout without columns, such as vCard, LDIF or a recipient list, has an empty mapping, so
    // every column index is ignored there.
    if (column < 0 || column >= static_cast<int>(m_choices.columnFields.size()))
        return;
    m_choices.columnFields[static_cast<size_t>(column)] = field;
    read();
}

void ImportPreview::setUmlauts(UmlautSpelling umlauts)
{
    m_choices.umlauts = umlauts;
    read();
}

AbifImportReport ImportPreview::appendTo(DataSet& set) const
{
    // The verdicts the user saw are the ones stored.
    ImportBuilder builder(rules(), m_limit);
    // Rows marked BOOK_FULL are left out, so the builder never reaches its own limit.
    for (const Row& row : m_rows) {
        if (row.verdict.skipReason() == ABIF_SKIP_NONE)
            builder.take(row.verdict);
    }
    builder.appendTo(set);
    AbifImportReport report = builder.report();
    // The builder saw only the stored rows, so the counts are taken from all rows. Five rows with
    // two stored and one BOOK_FULL give 5 read, 3 skipped and 1 over the limit.
    report.rowsRead = static_cast<uint32_t>(m_rows.size());
    report.rowsSkipped = report.rowsRead - report.rowsImported;
    report.rowsOverLimit = 0;
    for (const Row& row : m_rows)
        report.rowsOverLimit += row.verdict.skipReason() == ABIF_SKIP_BOOK_FULL ? 1 : 0;
    return report;
}
