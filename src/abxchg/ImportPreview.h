#pragma once

#include "abxchg/DataSet.h"
#include "abxchg/ImportLayout.h"
#include "abxchg/ImportVerdict.h"

#include <vector>

// An import read in full and judged, for the user to review before anything is stored: every
// row of the file with what its book would store, or why it stores nothing. A new choice of
// encoding, delimiter or column reads the file again.
class ImportPreview
{
public:
    struct Row
    {
        ImportRow row;
        ImportVerdict verdict;
    };

    ImportPreview(QByteArray bytes, uint32_t target, int limit, const QString& internationalPrefix,
                  uint32_t languageId);

    const ImportLayout& layout() const { return m_layout; }
    uint32_t target() const { return m_target; }
    const std::vector<Row>& rows() const { return m_rows; }
    int rowsToImport() const { return m_rowsToImport; }
    // ABIF_OK, or ABIF_E_CORRUPT when the file is not of the format it seemed to be.
    int32_t readResult() const { return m_readResult; }

    // Reads the file again with the choices; false (the preview unchanged) for an encoding the
    // library does not know.
    bool setEncoding(const QByteArray& encoding);
    void setDelimiter(QChar delimiter);
    void setColumnField(int column, uint32_t field);
    void setUmlauts(UmlautSpelling umlauts);

    // Appends the rows to be stored to the set, numbered from 1 in file order, and answers what
    // the import did.
    AbifImportReport appendTo(DataSet& set) const;

private:
    void read();
    ImportRules rules() const;

    QByteArray m_bytes;
    uint32_t m_target;
    int m_limit;
    QString m_internationalPrefix;
    uint32_t m_languageId;
    ImportChoices m_choices;
    ImportLayout m_layout;
    std::vector<Row> m_rows;
    int m_rowsToImport = 0;
    int32_t m_readResult = ABIF_OK;
};
