/*
 * Converts a Book to and from one CSV table. bookToCsv takes its columns from the kinds the book
 * holds, then writes one quoted row per record from recordsOf. bookFromCsv splits the text with
 * parseCsv and requires a kind,id header. It then turns each row into a BookRecord for putRecord,
 * noting each kind that appears and each server read without a password column.
 */
#include "BookCsv.h"

#include "Book.h"
#include "BookRecords.h"
#include "exchange/BookDifference.h"

#include <QStringList>

namespace
{
const QString kKindColumn = QStringLiteral("kind");
const QString kIdColumn = QStringLiteral("id");

// Quotes only when a comma, quote, CR or LF occurs, and doubles the inner quotes: a"b,c becomes
// "a""b,c".
QString quoted(const QString& value)
{
    static const QString kSpecial = QStringLiteral(",\"\r\n");
    for (const QChar character : value) {
        if (kSpecial.contains(character))
            return QLatin1Char('"') + QString(value).replace(QLatin1Char('"'), QStringLiteral("\"\""))
                   + QLatin1Char('"');
    }
    return value;
}

// Columns are kind and id, then each kind's field names in kind order. A name several kinds share
// is kept once, so a field has one column whatever its kind.
QStringList columnsOf(quint16 kinds)
{
    QStringList columns{kKindColumn, kIdColumn};
    for (const BookKind kind : kindsInOrder()) {
        if (!(kinds & kindBit(kind)))
            continue;
        for (const QString& field : fieldNamesOf(kind)) {
            if (!columns.contains(field))
                columns.append(field);
        }
    }
    return columns;
}

// Splits RFC 4180 text into rows of cells; false for a quote that is never closed.
bool parseCsv(const QString& text, QList<QStringList>& rows)
{
    QStringList row;
    QString cell;
    bool inQuotes = false;
    // rowHasContent lets a line of only empty cells, such as "," or "", still make a row, while a
    // blank line makes none.
    bool rowHasContent = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (inQuotes) {
            if (character != QLatin1Char('"'))
                cell.append(character);
            else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                cell.append(text.at(++i));
            else
                inQuotes = false;
        } else if (character == QLatin1Char('"')) {
            inQuotes = true;
            rowHasContent = true;
        } else if (character == QLatin1Char(',')) {
            row.append(cell);
            cell.clear();
            rowHasContent = true;
        } else if (character == QLatin1Char('\n')) {
            if (rowHasContent || !cell.isEmpty()) {
                row.append(cell);
                rows.append(row);
            }
            row.clear();
            cell.clear();
            rowHasContent = false;
        } else if (character != QLatin1Char('\r')) {
            cell.append(character);
            rowHasContent = true;
        }
    }
    if (inQuotes)
        return false;
    // The last row need not end with a line break.
    if (rowHasContent || !cell.isEmpty()) {
        row.append(cell);
        rows.append(row);
    }
    return true;
}
} // namespace

QByteArray bookToCsv(const Book& book)
{
    const QStringList columns = columnsOf(book.kinds);
    QStringList lines{columns.join(QLatin1Char(','))};
    for (const BookRecord& record : recordsOf(*book.data, book.kinds)) {
        // Cells start empty, so columns for fields of other kinds stay blank in this row.
        QStringList cells(columns.size());
        cells[0] = kindKey(record.kind);
        cells[1] = QString::number(record.id);
        for (const auto& [field, value] : record.fields)
            cells[columns.indexOf(field)] = quoted(value);
        lines.append(cells.join(QLatin1Char(',')));
    }
    // Every line, the last included, ends with CRLF.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

bool bookFromCsv(const QByteArray& csv, Book& book, QString* error)
{
    QList<QStringList> rows;
    // error must not be null; every failing path writes through it.
    if (!parseCsv(QString::fromUtf8(csv), rows)) {
        *error = QStringLiteral("a quoted cell is never closed");
        return false;
    }
    if (rows.isEmpty() || rows.first().value(0) != kKindColumn || rows.first().value(1) != kIdColumn) {
        *error = QStringLiteral("not a book: the first row must name the columns, beginning with kind,id");
        return false;
    }
    const QStringList header = rows.takeFirst();
    for (qsizetype line = 0; line < rows.size(); ++line) {
        const QStringList& row = rows.at(line);
        // Rows are counted from 1 with the header as row 1, hence line + 2.
        const QString where = QStringLiteral("row %1").arg(line + 2);
        BookRecord record;
        if (!kindOfKey(row.value(0), record.kind)) {
            *error = QStringLiteral("%1: unknown kind '%2'").arg(where, row.value(0));
            return false;
        }
        bool ok = false;
        const uint id = row.value(1).toUInt(&ok);
        // The subject-and-body row's id cell is not checked. For other kinds the id must parse and
        // fit 16 bits before the narrowing cast below.
        if (record.kind != BookKind::SubComm && (!ok || id > 0xFFFF)) {
            *error = QStringLiteral("%1: '%2' is not an id").arg(where, row.value(1));
            return false;
        }
        record.id = static_cast<quint16>(id);
        const QStringList fields = inputFieldNamesOf(record.kind);
        // Only columns naming an input field of this row's kind are taken. A cell missing from a
        // short row reads as empty through value().
        for (qsizetype column = 2; column < header.size(); ++column) {
            if (fields.contains(header.at(column)))
                record.fields.append({header.at(column), row.value(column)});
        }
        if (!putRecord(*book.data, record, error)) {
            error->prepend(where + QStringLiteral(": "));
            return false;
        }
        // Whether a password was given is decided by the header alone, so an empty password cell
        // still counts as given and clears the password.
        if (record.kind == BookKind::Server && !header.contains(QStringLiteral("password")))
            book.serversWithoutPassword.append(record.id);
        // Only kinds that have at least one row are marked, so an empty kind reads back as one
        // left out.
        book.kinds |= kindBit(record.kind);
    }
    return true;
}
