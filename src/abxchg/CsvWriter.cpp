/*
 * Writes one kind of entries from a DataSet as CSV text. writeCsvExport chooses the record kind
 * and the header titles, then for each record fieldsOf reads its texts at the offsets of that
 * kind's layout through textsOf, and appendRow quotes the fields and ends the row. The field order
 * in fieldsOf must match the header order set in writeCsvExport.
 */
#include "abxchg/CsvWriter.h"

#include "abxchg/CsvColumns.h"
#include "abxchg/RecordFields.h"
#include "abxchg/abxchgif.h"

#include <QStringList>

#include <initializer_list>

namespace
{
struct TextColumn
{
    // Byte offset of the text within a record and its size in characters, as abif::readText takes
    // them.
    int offset;
    int chars;
};

void appendRow(QString& out, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out.append(QLatin1Char(','));
        QString quoted = fields.at(i);
        // Doubling quotes inside a quoted field: a"b is written as "a""b", so commas and line
        // breaks within a field need no further care.
        quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
        out.append(QLatin1Char('"') + quoted + QLatin1Char('"'));
    }
    out.append(QLatin1String("\r\n"));
}

bool textsOf(const uint8_t* record, std::initializer_list<TextColumn> columns, QStringList& fields)
{
    for (const TextColumn& column : columns) {
        QString text;
        // Stops at the first text that fails; fields may then hold part of a row, which the caller
        // discards.
        if (!abif::readText(record, column.offset, column.chars, text))
            return false;
        fields.append(text);
    }
    return true;
}

bool fieldsOf(uint32_t kind, const uint8_t* record, QStringList& fields)
{
    switch (kind) {
    case ABIF_EXPORT_PCFAX:
        if (!textsOf(record,
                     {{ABIF_MYFAX_NAME, ABIF_MYFAX_NAME_CHARS},
                      {ABIF_MYFAX_NUMBER, ABIF_MYFAX_NUMBER_CHARS},
                      {ABIF_MYFAX_COMPANY, ABIF_MYFAX_COMPANY_CHARS},
                      {ABIF_MYFAX_NOTE, ABIF_MYFAX_NOTE_CHARS}},
                     fields))
            return false;
        // The communication mode is a single byte of the record, written as its decimal number
        // under the kCommMode title.
        fields.append(QString::number(record[ABIF_MYFAX_COMM_MODE]));
        return true;
    case ABIF_EXPORT_FAX:
        return textsOf(
            record, {{ABIF_FAX_NAME, ABIF_FAX_NAME_CHARS}, {ABIF_FAX_NUMBER, ABIF_FAX_NUMBER_CHARS}}, fields);
    // Reached for ABIF_EXPORT_EMAIL, the only other kind writeCsvExport passes on.
    default:
        return textsOf(
            record,
            {{ABIF_EMAIL_NAME, ABIF_EMAIL_NAME_CHARS}, {ABIF_EMAIL_ADDRESS, ABIF_EMAIL_ADDRESS_CHARS}},
            fields);
    }
}
} // namespace

int32_t writeCsvExport(const DataSet& set, uint32_t kind, QByteArray& out)
{
    RecordKind recordKind;
    QStringList header;
    switch (kind) {
    case ABIF_EXPORT_PCFAX:
        recordKind = RecordKind::MyFax;
        header = {CsvColumns::kName, CsvColumns::kFaxNumber, CsvColumns::kCompany, CsvColumns::kNote,
                  CsvColumns::kCommMode};
        break;
    case ABIF_EXPORT_FAX:
        recordKind = RecordKind::Fax;
        header = {CsvColumns::kName, CsvColumns::kFaxNumber};
        break;
    case ABIF_EXPORT_EMAIL:
        recordKind = RecordKind::EMail;
        header = {CsvColumns::kName, CsvColumns::kEmailAddress};
        break;
    default:
        return ABIF_E_INVALID_ARGUMENT;
    }
    QString text;
    appendRow(text, header);
    for (int i = 0; i < set.count(recordKind); ++i) {
        QStringList fields;
        // A damaged record aborts the whole export; out is only assigned at the end, so it is left
        // as it was.
        if (!fieldsOf(kind, set.at(recordKind, i), fields))
            return ABIF_E_CORRUPT;
        appendRow(text, fields);
    }
    out = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    return ABIF_OK;
}
