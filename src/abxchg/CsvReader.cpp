#include "abxchg/CsvReader.h"

#include "abxchg/CsvTitles.h"
#include "abxchg/abxchgif.h"

#include <QRegularExpression>

namespace
{
// Exporters put at most a few comment and title lines before the header.
constexpr int kHeaderSearchRecords = 10;

const QChar kDelimiters[] = {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')};

bool isBlank(const CsvRecord& record)
{
    return !record.unterminated && record.fields.size() == 1 && record.fields.first().isEmpty();
}

bool isComment(const CsvRecord& record, QChar delimiter)
{
    const QString first = record.fields.first().trimmed();
    return first.startsWith(QLatin1Char('#')) || first.startsWith(QLatin1String("//"))
           || (delimiter != QLatin1Char(';') && first.startsWith(QLatin1Char(';')));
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
    static const QRegularExpression phoneNumber(QStringLiteral("^\\+?[0-9()./ -]*[0-9]{3}[0-9()./ -]*$"));
    for (const QString& field : record.fields) {
        const QString value = field.trimmed();
        if (value.contains(QLatin1Char('@')) || phoneNumber.match(value).hasMatch())
            return true;
    }
    return false;
}

int knownTitlesOf(const CsvRecord& record)
{
    int known = 0;
    uint32_t field = ABIF_FIELD_IGNORED;
    for (const QString& title : record.fields)
        known += findCsvTitleField(title, field) ? 1 : 0;
    return known;
}

CsvHeader headerWith(QStringView text, QChar delimiter)
{
    CsvHeader header;
    header.delimiter = delimiter;
    CsvRecord best;
    CsvRecord firstContent; // the first record that is no comment or title line
    int firstContentIndex = -1;
    int columns = 0;
    int index = 0;
    parseCsv(text, delimiter, [&](const CsvRecord& record) {
        const int at = index++;
        if (isBlank(record) || isComment(record, delimiter))
            return at + 1 < kHeaderSearchRecords;
        columns = qMax(columns, static_cast<int>(record.fields.size()));
        const int known = knownTitlesOf(record);
        if (known > header.knownTitles) {
            header.knownTitles = known;
            header.record = at;
            best = record;
        }
        if (firstContentIndex < 0 && nonEmptyFields(record) > 1) {
            firstContentIndex = at;
            firstContent = record;
        }
        return at + 1 < kHeaderSearchRecords;
    });
    if (header.knownTitles == 0 && firstContentIndex >= 0 && !looksLikeData(firstContent)) {
        header.record = firstContentIndex;
        best = firstContent;
    }
    for (int column = 0; column < columns; ++column) {
        const QString title = column < best.fields.size() ? best.fields.at(column).trimmed() : QString();
        uint32_t field = ABIF_FIELD_IGNORED;
        if (!findCsvTitleField(title, field))
            field = ABIF_FIELD_IGNORED;
        header.titles.append(title.isEmpty() ? QStringLiteral("Column %1").arg(column + 1) : title);
        header.fields.push_back(field);
    }
    return header;
}

ImportRow rowOf(const CsvRecord& record, const std::vector<uint32_t>& fields)
{
    ImportRow row;
    row.line = record.line;
    row.damaged = record.unterminated;
    QString middle;
    QString phoneType;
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
            appendNumber(isFaxPhoneType(phoneType) ? row.faxNumbers : row.phoneNumbers, value);
            phoneType.clear();
            break;
        case ABIF_FIELD_EMAIL:
            keepFirstValue(row.email, value);
            break;
        case ABIF_FIELD_COMPANY:
            keepFirstValue(row.company, value);
            break;
        case ABIF_FIELD_NOTE:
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
    if (!middle.isEmpty())
        row.givenName = row.givenName.isEmpty() ? middle : row.givenName + QLatin1Char(' ') + middle;
    return row;
}
} // namespace

void parseCsv(QStringView text, QChar delimiter, const std::function<bool(const CsvRecord&)>& onRecord)
{
    const qsizetype length = text.size();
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
    qsizetype i = 0;
    while (i < length) {
        if (current.fields.isEmpty()) {
            countLinesTo(i);
            current.line = line;
        }
        QString field;
        if (text.at(i) == QLatin1Char('"')) {
            // A quoted field: up to the next quote that is not doubled; delimiters and line
            // breaks inside belong to the text.
            ++i;
            for (;;) {
                const qsizetype quote = text.indexOf(QLatin1Char('"'), i);
                if (quote < 0) {
                    field.append(text.sliced(i));
                    current.fields.append(field);
                    current.unterminated = true;
                    onRecord(current);
                    return;
                }
                field.append(text.sliced(i, quote - i));
                i = quote + 1;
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
        while (end < length && !endsField(end))
            ++end;
        field.append(text.sliced(i, end - i));
        current.fields.append(field);
        i = end;
        if (i < length && text.at(i) == delimiter) {
            ++i;
            if (i < length)
                continue;
            current.fields.append(QString()); // a delimiter at the very end opens an empty field
        } else if (i < length) {
            if (text.at(i) == QLatin1Char('\r') && i + 1 < length && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++i;
        }
        if (!onRecord(current))
            return;
        current = CsvRecord();
    }
}

CsvHeader detectCsvHeader(QStringView text, QChar delimiter)
{
    if (!delimiter.isNull())
        return headerWith(text, delimiter);
    // The delimiter that names the most known columns; without a known title, the one that splits
    // the records into the most columns.
    CsvHeader best;
    for (const QChar candidate : kDelimiters) {
        CsvHeader header = headerWith(text, candidate);
        if (best.delimiter.isNull() || header.knownTitles > best.knownTitles
            || (header.knownTitles == best.knownTitles && header.titles.size() > best.titles.size()))
            best = std::move(header);
    }
    return best;
}

void readCsvRows(QStringView text, QChar delimiter, int headerRecord, const std::vector<uint32_t>& fields,
                 const ImportRowSink& onRow)
{
    int index = 0;
    bool inContacts = false;
    parseCsv(text, delimiter, [&](const CsvRecord& record) {
        const int at = index++;
        if (at <= headerRecord || isBlank(record))
            return true;
        // Comment lines before the first contact of a file without a header.
        if (!inContacts && isComment(record, delimiter))
            return true;
        inContacts = true;
        return onRow(rowOf(record, fields));
    });
}
