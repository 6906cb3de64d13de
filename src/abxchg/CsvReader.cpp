#include "abxchg/CsvReader.h"

#include "abxchg/TextDecoding.h"
#include "abxchg/abxchgif.h"

#include <QRegularExpression>

#include <array>

namespace
{
// What a column holds.
enum class Column {
    Ignored,
    Name,
    FirstName,
    MiddleName,
    LastName,
    Fax,
    Phone,
    Email,
    Company,
    Note,
    CommMode,
    PhoneType,  // "Phone 1 - Type" of a numbered phone ...
    PhoneValue, // ... and its "Phone 1 - Value"
};

struct ColumnName
{
    const char* normalized;
    Column column;
};

// Titles with everything but letters and digits removed, in lower case: our own export's
// (CsvColumns) and those of the common mail programs and web address books.
constexpr std::array<ColumnName, 40> kColumnNames = {{
    {"name", Column::Name},
    {"displayname", Column::Name},
    {"fullname", Column::Name},
    {"formattedname", Column::Name},
    {"firstname", Column::FirstName},
    {"givenname", Column::FirstName},
    {"middlename", Column::MiddleName},
    {"additionalname", Column::MiddleName},
    {"lastname", Column::LastName},
    {"familyname", Column::LastName},
    {"surname", Column::LastName},
    {"fax", Column::Fax},
    {"faxnumber", Column::Fax},
    {"businessfax", Column::Fax},
    {"workfax", Column::Fax},
    {"homefax", Column::Fax},
    {"otherfax", Column::Fax},
    {"phone", Column::Phone},
    {"phonenumber", Column::Phone},
    {"telephone", Column::Phone},
    {"telephonenumber", Column::Phone},
    {"businessphone", Column::Phone},
    {"workphone", Column::Phone},
    {"homephone", Column::Phone},
    {"mobilephone", Column::Phone},
    {"mobile", Column::Phone},
    {"primaryphone", Column::Phone},
    {"email", Column::Email},
    {"emailaddress", Column::Email},
    {"mail", Column::Email},
    {"primaryemail", Column::Email},
    {"email1value", Column::Email},
    {"company", Column::Company},
    {"companyname", Column::Company},
    {"organization", Column::Company},
    {"organisation", Column::Company},
    {"organization1name", Column::Company},
    {"note", Column::Note},
    {"notes", Column::Note},
    {"communicationmode", Column::CommMode},
}};

QString normalizedTitle(const QString& title)
{
    QString out;
    for (const QChar c : title) {
        if (c.isLetterOrNumber())
            out.append(c.toLower());
    }
    return out;
}

struct HeaderColumn
{
    Column column = Column::Ignored;
    int phoneIndex = 0; // for PhoneType and PhoneValue: the N of "Phone N"
};

HeaderColumn classify(const QString& title)
{
    const QString normalized = normalizedTitle(title);
    for (const ColumnName& known : kColumnNames) {
        if (normalized == QLatin1String(known.normalized))
            return {known.column, 0};
    }
    static const QRegularExpression numberedPhone(QStringLiteral("^phone(\\d{1,3})(type|value)$"));
    const QRegularExpressionMatch match = numberedPhone.match(normalized);
    if (match.hasMatch()) {
        const Column column =
            match.captured(2) == QLatin1String("type") ? Column::PhoneType : Column::PhoneValue;
        return {column, match.captured(1).toInt()};
    }
    return {};
}

QChar separatorOf(QStringView text)
{
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!quoted && c == QLatin1Char(','))
            ++commas;
        else if (!quoted && c == QLatin1Char(';'))
            ++semicolons;
        else if (!quoted && c == QLatin1Char('\t'))
            ++tabs;
    }
    if (semicolons > commas && semicolons >= tabs)
        return QLatin1Char(';');
    if (tabs > commas)
        return QLatin1Char('\t');
    return QLatin1Char(',');
}

void setOnce(QString& target, const QString& value)
{
    if (target.isEmpty())
        target = value;
}

// Numbers keep their column order: the import takes the first one it can dial.
void addNumber(QStringList& numbers, const QString& value)
{
    if (!value.isEmpty())
        numbers.append(value);
}

ImportRow rowOf(const CsvRecord& record, const QList<HeaderColumn>& header)
{
    ImportRow row;
    row.damaged = record.unterminated;
    QString first;
    QString middle;
    QString last;
    QMap<int, QString> phoneTypes;
    QMap<int, QString> phoneValues;
    for (int i = 0; i < header.size() && i < record.fields.size(); ++i) {
        const QString& value = record.fields.at(i);
        switch (header.at(i).column) {
        case Column::Name:
            setOnce(row.name, value);
            break;
        case Column::FirstName:
            setOnce(first, value);
            break;
        case Column::MiddleName:
            setOnce(middle, value);
            break;
        case Column::LastName:
            setOnce(last, value);
            break;
        case Column::Fax:
            addNumber(row.faxNumbers, value);
            break;
        case Column::Phone:
            addNumber(row.phoneNumbers, value);
            break;
        case Column::Email:
            setOnce(row.email, value);
            break;
        case Column::Company:
            setOnce(row.company, value);
            break;
        case Column::Note:
            setOnce(row.note, value);
            break;
        case Column::CommMode:
            setOnce(row.commMode, value);
            break;
        case Column::PhoneType:
            phoneTypes.insert(header.at(i).phoneIndex, value);
            break;
        case Column::PhoneValue:
            phoneValues.insert(header.at(i).phoneIndex, value);
            break;
        case Column::Ignored:
            break;
        }
    }
    for (auto it = phoneValues.cbegin(); it != phoneValues.cend(); ++it) {
        if (phoneTypes.value(it.key()).contains(QLatin1String("fax"), Qt::CaseInsensitive))
            addNumber(row.faxNumbers, it.value());
        else
            addNumber(row.phoneNumbers, it.value());
    }
    if (row.name.isEmpty()) {
        const QStringList parts{first, middle, last};
        QStringList present;
        for (const QString& part : parts) {
            if (!part.isEmpty())
                present.append(part);
        }
        row.name = present.join(QLatin1Char(' '));
    }
    return row;
}

bool isBlank(const CsvRecord& record)
{
    return !record.unterminated && record.fields.size() == 1 && record.fields.first().isEmpty();
}
} // namespace

void parseCsv(QStringView text, const std::function<bool(const CsvRecord&)>& onRecord)
{
    const QChar separator = separatorOf(text);
    const qsizetype length = text.size();
    const auto endsField = [&](qsizetype at) {
        const QChar c = text.at(at);
        return c == separator || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    };
    CsvRecord current;
    qsizetype i = 0;
    while (i < length) {
        QString field;
        if (text.at(i) == QLatin1Char('"')) {
            // A quoted field: up to the next quote that is not doubled; separators and line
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
        // Unquoted text, or what follows a closing quote, runs to the separator or line end.
        qsizetype end = i;
        while (end < length && !endsField(end))
            ++end;
        field.append(text.sliced(i, end - i));
        current.fields.append(field);
        i = end;
        if (i < length && text.at(i) == separator) {
            ++i;
            if (i < length)
                continue;
            current.fields.append(QString()); // a separator at the very end opens an empty field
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

int32_t readCsvRows(QByteArrayView bytes, const ImportRowSink& onRow)
{
    QList<HeaderColumn> header;
    bool haveHeader = false;
    bool usable = false;
    parseCsv(decodeTextFile(bytes), [&](const CsvRecord& record) {
        if (isBlank(record))
            return true;
        if (haveHeader)
            return onRow(rowOf(record, header));
        haveHeader = true;
        for (const QString& title : record.fields) {
            header.append(classify(title));
            const Column column = header.last().column;
            usable = usable
                     || (column != Column::Ignored && column != Column::Company && column != Column::Note
                         && column != Column::CommMode && column != Column::PhoneType);
        }
        usable = usable && !record.unterminated;
        return usable; // no row of a file without a usable header is ever handed on
    });
    return usable ? ABIF_OK : ABIF_E_CORRUPT;
}
