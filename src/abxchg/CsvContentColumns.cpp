/*
 * For each column of a sample of records, counts how many non-empty values read as mail addresses,
 * dialable numbers or text. Each value is counted under the first of these it matches, in that
 * order. Fields then go to the columns where one kind makes up more than half the values: e-mail
 * and number columns first, and only if there is one of those, a name column.
 */
#include "abxchg/CsvContentColumns.h"

#include "abxchg/DialableNumber.h"
#include "abxchg/ImportVerdict.h"
#include "abxchg/RecipientList.h"
#include "abxchg/abxchgif.h"

#include <algorithm>

namespace
{
// Any prefix does: only whether the value can be dialled counts.
const QString kAnyPrefix = QStringLiteral("00");
// Fewer digits are an index or a count rather than a number to dial.
constexpr int kMinDialledDigits = 5;

struct ColumnContent
{
    int values = 0;
    int addresses = 0;
    int numbers = 0;
    int texts = 0;
};

bool isMailAddressValue(const QString& value)
{
    if (isImportableMailAddress(value))
        return true;
    // "Anna Berg <anna@example.com>" as a mail program copies it.
    QList<Recipient> recipients;
    // Accepts a bracketed form only when it parses as exactly one recipient whose address is
    // importable.
    return value.contains(u'<') && parseRecipients(value, recipients) && recipients.size() == 1
           && isImportableMailAddress(recipients.constFirst().address);
}

bool isNumberValue(const QString& value)
{
    // Counts the digits of the dialable form, where five or more make a number. A value whose
    // dialable form keeps four digits falls through to the text test.
    const QString dialled = dialableNumber(value, kAnyPrefix);
    return std::count_if(dialled.begin(), dialled.end(), [](QChar c) { return c.isDigit(); })
           >= kMinDialledDigits;
}

bool isTextValue(const QString& value)
{
    return std::any_of(value.begin(), value.end(), [](QChar c) { return c.isLetter(); });
}

// Whether most of the column's values are of a kind.
bool mostly(int count, const ColumnContent& column)
{
    // For example, 6 numbers among 10 values is a majority (12 > 10), while 5 of 10 is not.
    return count > 0 && 2 * count > column.values;
}
} // namespace

std::vector<uint32_t> csvFieldsByContent(const std::vector<QStringList>& records, int columns)
{
    // A negative column count yields no columns and so an empty result.
    std::vector<ColumnContent> content(static_cast<size_t>(std::max(columns, 0)));
    for (const QStringList& record : records) {
        // Values past the given column count are ignored.
        const qsizetype count = std::min(record.size(), static_cast<qsizetype>(content.size()));
        for (qsizetype i = 0; i < count; ++i) {
            const QString value = record.at(i).trimmed();
            if (value.isEmpty())
                continue;
            ColumnContent& column = content[static_cast<size_t>(i)];
            ++column.values;
            if (isMailAddressValue(value))
                ++column.addresses;
            else if (isNumberValue(value))
                ++column.numbers;
            else if (isTextValue(value))
                ++column.texts;
        }
    }
    std::vector<uint32_t> fields(content.size(), ABIF_FIELD_IGNORED);
    bool found = false;
    bool faxNumber = false;
    for (size_t i = 0; i < content.size(); ++i) {
        if (mostly(content[i].addresses, content[i])) {
            fields[i] = ABIF_FIELD_EMAIL;
        } else if (mostly(content[i].numbers, content[i])) {
            // The first numeric column takes the fax number and every later one a phone number,
            // while every address column is an e-mail column.
            fields[i] = faxNumber ? ABIF_FIELD_PHONE_NUMBER : ABIF_FIELD_FAX_NUMBER;
            faxNumber = true;
        } else {
            continue;
        }
        found = true;
    }
    if (!found)
        return {};
    // The name goes to the first column left unassigned whose values are mostly text. Later text
    // columns stay ignored.
    for (size_t i = 0; i < content.size(); ++i) {
        if (fields[i] == ABIF_FIELD_IGNORED && mostly(content[i].texts, content[i])) {
            fields[i] = ABIF_FIELD_NAME;
            break;
        }
    }
    return fields;
}
