/*
 * Reads delimited text in two passes over the same text. parseCsv splits it into records and hands
 * each to a callback, which may stop the parse by returning false. detectCsvHeader runs parseCsv
 * once per candidate delimiter to find the header among the first ten records, falling back to
 * guessing fields from the values. readCsvRows runs it again with the chosen split, header index
 * and fields, and turns every later record into ImportRows. Record indexes count every record,
 * blank and comment lines included, so the header index found during detection matches the one
 * readCsvRows skips past.
 */
#include "abxchg/CsvReader.h"

#include "abxchg/CsvContentColumns.h"
#include "abxchg/CsvTitles.h"
#include "abxchg/RecipientList.h"
#include "abxchg/abxchgif.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace
{
// Exporters put at most a few comment and title lines before the header.
constexpr int kHeaderSearchRecords = 10;
// Enough contacts to tell what a column holds, few enough to look at quickly.
constexpr int kContentSampleRecords = 100;

const QChar kDelimiters[] = {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')};

// A line with nothing on it parses as one empty field. A lone opening quote at the end also gives
// one empty field, but it is marked unterminated.
bool isBlank(const CsvRecord& record)
{
    return !record.unterminated && record.fields.size() == 1 && record.fields.first().isEmpty();
}

bool isComment(const CsvRecord& record, const CsvSplit& split)
{
    // parseCsv gives every record at least one field, so first() is defined. A leading ';' marks a
    // comment only when ';' is not the delimiter; when it is, the line merely starts with an empty
    // field.
    const QString first = record.fields.first().trimmed();
    return first.startsWith(QLatin1Char('#')) || first.startsWith(QLatin1String("//"))
           || (split.delimiter != QLatin1Char(';') && first.startsWith(QLatin1Char(';')));
}

bool isContent(const CsvRecord& record, const CsvSplit& split)
{
    return !isBlank(record) && !isComment(record, split);
}

int nonEmptyFields(const CsvRecord& record)
{
    int count = 0;
    for (const QString& field : record.fields)
        count += field.trimmed().isEmpty() ? 0 : 1;
    return count;
}

// A contact rather than a header: headers hold neither e-mail addresses nor phone numbers.
bool looksLikeData(const CsvRecord& record)
{
    // For example, "+49 (30) 1234" and "030/1234" match, but "Fax 1" does not, because letters
    // fall outside the class and at least three digits must run together.
    static const QRegularExpression phoneNumber(QStringLiteral("^\\+?[0-9()./ -]*[0-9]{3}[0-9()./ -]*$"));
    for (const QString& field : record.fields) {
        const QString value = field.trimmed();
        if (value.contains(QLatin1Char('@')) || phoneNumber.match(value).hasMatch())
            return true;
    }
    return false;
}

// field receives each lookup's result, but only the count is used.
int knownTitlesOf(const CsvRecord& record)
{
    int known = 0;
    uint32_t field = ABIF_FIELD_IGNORED;
    for (const QString& title : record.fields)
        known += findCsvTitleField(title, field) ? 1 : 0;
    return known;
}

CsvHeader headerWith(QStringView text, const CsvSplit& split)
{
    CsvHeader header;
    header.split = split;
    CsvRecord best;
    CsvRecord firstContent; // the first record that is no comment or title line
    int firstContentIndex = -1;
    int columns = 0;
    int index = 0;
    // The index counts every record, comments and blanks too, so only the first ten records are
    // examined.
    parseCsv(text, split, [&](const CsvRecord& record) {
        const int at = index++;
        if (!isContent(record, split))
            return at + 1 < kHeaderSearchRecords;
        columns = qMax(columns, static_cast<int>(record.fields.size()));
        const bool data = looksLikeData(record);
        // A record that looks like a contact is never taken as the header, whatever titles it has.
        const int known = data ? 0 : knownTitlesOf(record);
        // A record must have strictly more known titles to win, so of two equally good records the
        // earlier one stays.
        if (known > header.knownTitles) {
            header.knownTitles = known;
            header.record = at;
            best = record;
        }
        // The first content record with at least two filled fields is the fallback header.
        if (firstContentIndex < 0 && nonEmptyFields(record) > 1) {
            firstContentIndex = at;
            firstContent = record;
        }
        return at + 1 < kHeaderSearchRecords;
    });
    // Without any known title, that record still serves as the header when it does not look like
    // data, and its texts become the column titles. Otherwise header.record keeps its initial
    // value.
    if (header.knownTitles == 0 && firstContentIndex >= 0 && !looksLikeData(firstContent)) {
        header.record = firstContentIndex;
        best = firstContent;
    }
    // Makes one entry per column of the widest record seen, not just of the header. Columns beyond
    // the header get an empty title and no field.
    for (int column = 0; column < columns; ++column) {
        const QString title = column < best.fields.size() ? best.fields.at(column).trimmed() : QString();
        uint32_t field = ABIF_FIELD_IGNORED;
        // A failed lookup always leaves the column ignored, whatever it put into field.
        if (!findCsvTitleField(title, field))
            field = ABIF_FIELD_IGNORED;
        header.titles.append(title);
        header.fields.push_back(field);
    }
    return header;
}

// A file of contacts typed or pasted by hand: no header, and tabs between the values of some
// lines, commas in the others.
bool splitsByTabOrComma(QStringView text)
{
    int tabbed = 0;
    int commaOnly = 0;
    int index = 0;
    // Splits on tabs only. A record with several fields held a tab, and a single field containing
    // a comma is a comma-only line; both kinds must occur among the first hundred records.
    parseCsv(text, CsvSplit{QLatin1Char('\t')}, [&](const CsvRecord& record) {
        if (record.fields.size() > 1)
            ++tabbed;
        else if (record.fields.first().contains(QLatin1Char(',')))
            ++commaOnly;
        return ++index < kContentSampleRecords;
    });
    return tabbed > 0 && commaOnly > 0;
}

// Without a known title the columns' values may tell their fields.
void guessFieldsByContent(QStringView text, CsvHeader& header)
{
    std::vector<QStringList> sample;
    int columns = static_cast<int>(header.fields.size());
    int index = 0;
    parseCsv(text, header.split, [&](const CsvRecord& record) {
        // Only records after the header count. Comments, blanks and records cut short as oversized
        // are skipped.
        if (index++ > header.record && isContent(record, header.split) && !record.oversized) {
            sample.push_back(record.fields);
            columns = qMax(columns, static_cast<int>(record.fields.size()));
        }
        return static_cast<int>(sample.size()) < kContentSampleRecords;
    });
    std::vector<uint32_t> fields = csvFieldsByContent(sample, columns);
    if (fields.empty())
        return;
    header.fields = std::move(fields);
    header.fieldsFromContent = true;
    // Pads the titles so every column the sample found has a slot for nameUntitledColumns.
    while (header.titles.size() < columns)
        header.titles.append(QString());
}

// Columns without a title are called by their number.
void nameUntitledColumns(CsvHeader& header)
{
    for (qsizetype column = 0; column < header.titles.size(); ++column) {
        if (header.titles.at(column).isEmpty())
            header.titles[column] = QStringLiteral("Column %1").arg(column + 1);
    }
}

int rankOf(const std::vector<int>& emailRanks, qsizetype column)
{
    // Columns without a rank get rank 0.
    return column < static_cast<qsizetype>(emailRanks.size()) ? emailRanks[static_cast<size_t>(column)] : 0;
}

ImportRow rowOf(const CsvRecord& record, const std::vector<uint32_t>& fields,
                const std::vector<int>& emailRanks)
{
    ImportRow row;
    row.line = record.line;
    row.damaged = record.unterminated || record.oversized;
    row.oversized = record.oversized;
    QString middle;
    QString phoneType;
    // Values beyond the known fields, and fields beyond the record's values, are ignored.
    const qsizetype columns = qMin(static_cast<qsizetype>(fields.size()), record.fields.size());
    for (qsizetype i = 0; i < columns; ++i) {
        const QString value = record.fields.at(i).trimmed();
        switch (fields.at(static_cast<size_t>(i))) {
        case ABIF_FIELD_NAME:
            keepFirstValue(row.name, value);
            break;
        case ABIF_FIELD_GIVEN_NAME:
            keepFirstValue(row.givenName, value);
            break;
        case ABIF_FIELD_MIDDLE_NAME:
            keepFirstValue(middle, value);
            break;
        case ABIF_FIELD_FAMILY_NAME:
            keepFirstValue(row.familyName, value);
            break;
        case ABIF_FIELD_FAX_NUMBER:
            appendNumber(row.faxNumbers, value);
            break;
        case ABIF_FIELD_PHONE_NUMBER:
            // A phone-type value applies to the next phone-number column to its right and is then
            // cleared, so the type column must come first. A type with no number column after it
            // has no effect.
            appendNumber(isFaxPhoneType(phoneType) ? row.faxNumbers : row.phoneNumbers, value);
            phoneType.clear();
            break;
        case ABIF_FIELD_EMAIL:
            appendEmail(row.emails, value, static_cast<int>(i));
            break;
        case ABIF_FIELD_COMPANY:
            keepFirstValue(row.company, value);
            break;
        case ABIF_FIELD_NOTE:
            // The note is taken untrimmed, while every other value is trimmed.
            keepFirstValue(row.note, record.fields.at(i));
            break;
        case ABIF_FIELD_COMM_MODE:
            keepFirstValue(row.commMode, value);
            break;
        case ABIF_FIELD_PHONE_TYPE:
            phoneType = value;
            break;
        default:
            break;
        }
    }
    // For example, given name "Anna" and middle name "Maria" give "Anna Maria"; with no given
    // name, the middle name stands alone.
    if (!middle.isEmpty())
        row.givenName = row.givenName.isEmpty() ? middle : row.givenName + QLatin1Char(' ') + middle;
    // The sort is stable, so e-mails of equal rank keep the order of their columns.
    std::stable_sort(row.emails.begin(), row.emails.end(),
                     [&emailRanks](const ImportEmail& a, const ImportEmail& b) {
                         return rankOf(emailRanks, a.column) < rankOf(emailRanks, b.column);
                     });
    return row;
}
} // namespace

// Whether the physical line that begins at start holds a tab.
bool lineHasTab(QStringView text, qsizetype start)
{
    // Stops at the first CR or LF. Quotes are not considered, so a tab inside a quoted field
    // counts too.
    for (qsizetype at = start; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c == QLatin1Char('\t'))
            return true;
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return false;
    }
    return false;
}

void parseCsv(QStringView text, const CsvSplit& split, const std::function<bool(const CsvRecord&)>& onRecord)
{
    const qsizetype length = text.size();
    QChar delimiter = split.delimiter;
    const auto isLineBreak = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    const auto endsField = [&](qsizetype at) { return text.at(at) == delimiter || isLineBreak(text.at(at)); };
    // Lines are counted as the text is passed, each line break once (CR LF is one).
    int line = 1;
    qsizetype counted = 0;
    const auto countLinesTo = [&](qsizetype to) {
        for (; counted < to; ++counted) {
            const QChar c = text.at(counted);
            if (c == QLatin1Char('\n')
                || (c == QLatin1Char('\r')
                    && (counted + 1 >= length || text.at(counted + 1) != QLatin1Char('\n'))))
                ++line;
        }
    };
    CsvRecord current;
    // Hands on the record read so far as the last: it goes beyond what any export writes. Like
    // every record it has a field, if only an empty one.
    const auto refuse = [&] {
        if (current.fields.isEmpty())
            current.fields.append(QString());
        current.oversized = true;
        onRecord(current);
    };
    const auto fits = [](const QString& field, qsizetype more) {
        return field.size() + more <= kCsvMaxFieldChars;
    };
    qsizetype i = 0;
    while (i < length) {
        if (current.fields.isEmpty()) {
            // Counting up to the record's start gives the line where it begins, even after earlier
            // quoted fields spanned line breaks.
            countLinesTo(i);
            current.line = line;
            // In the mixed mode each record picks its own delimiter: tab when its physical line
            // holds one, comma otherwise.
            if (split.commaWhereNoTab)
                delimiter = lineHasTab(text, i) ? QLatin1Char('\t') : QLatin1Char(',');
        }
        // Checked before each new field, so a record never holds more than kCsvMaxColumns fields.
        if (current.fields.size() >= kCsvMaxColumns)
            return refuse();
        QString field;
        if (text.at(i) == QLatin1Char('"')) {
            // A quoted field: up to the next quote that is not doubled; delimiters and line
            // breaks inside belong to the text.
            ++i;
            for (;;) {
                const qsizetype quote = text.indexOf(QLatin1Char('"'), i);
                const qsizetype end = quote < 0 ? length : quote;
                // The length is checked before appending, so a field never grows past
                // kCsvMaxFieldChars.
                if (!fits(field, end - i))
                    return refuse();
                field.append(text.sliced(i, end - i));
                // With no closing quote, the rest of the text becomes this field, the record is
                // handed on marked unterminated, and parsing ends whatever the callback returns.
                if (quote < 0) {
                    current.fields.append(field);
                    current.unterminated = true;
                    onRecord(current);
                    return;
                }
                i = quote + 1;
                // A doubled quote stands for one quote and the field goes on. For example, "a""b"
                // reads as a"b.
                if (i < length && text.at(i) == QLatin1Char('"')) {
                    field.append(QLatin1Char('"'));
                    ++i;
                    continue;
                }
                break;
            }
        }
        // Unquoted text, or what follows a closing quote, runs to the delimiter or line end.
        qsizetype end = i;
        // For example, "ab"c followed by a comma gives the field abc.
        while (end < length && !endsField(end))
            ++end;
        if (!fits(field, end - i))
            return refuse();
        field.append(text.sliced(i, end - i));
        current.fields.append(field);
        i = end;
        // A delimiter with more text after it starts the next field of the same record.
        if (i < length && text.at(i) == delimiter) {
            ++i;
            if (i < length)
                continue;
            // The empty field at the very end counts against the column limit too. For example,
            // "a," gives the fields a and an empty one.
            if (current.fields.size() >= kCsvMaxColumns)
                return refuse();
            current.fields.append(QString()); // a delimiter at the very end opens an empty field
        } else if (i < length) {
            // CR LF is consumed as one break. A break at the end of the text opens no further
            // record, so "a\n" gives one record.
            if (text.at(i) == QLatin1Char('\r') && i + 1 < length && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++i;
        }
        // A false from the callback ends the parse; otherwise a fresh record starts.
        if (!onRecord(current))
            return;
        current = CsvRecord();
    }
}

CsvHeader detectCsvHeader(QStringView text, QChar delimiter)
{
    CsvHeader best;
    if (!delimiter.isNull()) {
        best = headerWith(text, CsvSplit{delimiter});
    } else {
        // The delimiter that names the most known columns; without a known title, the one that
        // splits the records into the most columns.
        bool first = true;
        // The first candidate is always taken. After that, a candidate wins if it names more known
        // titles or, at an equal count, yields more columns; ties keep the earlier of comma,
        // semicolon and tab.
        for (const QChar candidate : kDelimiters) {
            CsvHeader header = headerWith(text, CsvSplit{candidate});
            if (std::exchange(first, false) || header.knownTitles > best.knownTitles
                || (header.knownTitles == best.knownTitles && header.titles.size() > best.titles.size()))
                best = std::move(header);
        }
        // The mixed split is tried only when no delimiter named a known title.
        if (best.knownTitles == 0 && splitsByTabOrComma(text))
            best = headerWith(text, CsvSplit{QLatin1Char('\t'), true});
    }
    // Content guessing runs only without known titles. When it finds no address or number column,
    // the fields from the header pass stay.
    if (best.knownTitles == 0)
        guessFieldsByContent(text, best);
    nameUntitledColumns(best);
    return best;
}

void readCsvRows(QStringView text, const CsvSplit& split, int headerRecord,
                 const std::vector<uint32_t>& fields, const std::vector<int>& emailRanks,
                 const ImportRowSink& onRow)
{
    int index = 0;
    bool inContacts = false;
    parseCsv(text, split, [&](const CsvRecord& record) {
        const int at = index++;
        // An oversized record is always the parse's last. It is handed on directly as one damaged
        // row, even at or before the header index, and is not passed through forEachRecipientOf.
        if (record.oversized)
            return onRow(rowOf(record, fields, emailRanks));
        // The header and every record before it are skipped by index.
        if (at <= headerRecord || isBlank(record))
            return true;
        // Comment lines before the first contact of a file without a header.
        if (!inContacts && isComment(record, split))
            return true;
        // From the first contact on, lines that start like comments are read as contacts.
        inContacts = true;
        // The result of forEachRecipientOf decides whether parsing goes on.
        return forEachRecipientOf(rowOf(record, fields, emailRanks), onRow);
    });
}
