/*
 * Works out how an import file is to be read and then reads it row by row. The format is settled
 * first, then the encoding, then the umlaut spelling, which decodes a sample with that encoding.
 * For CSV the whole text is decoded to tell a list of recipients from a table with columns.
 * readImportRows then dispatches to the reader for the layout's format, and
 * layoutHasContactColumns tells whether a CSV mapping can yield contacts at all.
 */
#include "abxchg/ImportLayout.h"

#include "abxchg/CsvReader.h"
#include "abxchg/CsvTitles.h"
#include "abxchg/LdifReader.h"
#include "abxchg/RecipientList.h"
#include "abxchg/TextDecoding.h"
#include "abxchg/VCardReader.h"

namespace
{
// Enough of a file to tell the language of its names.
constexpr qsizetype kLanguageSampleBytes = 256 * 1024;
constexpr uint32_t kGermanPrimaryLanguage = 0x07;
constexpr uint32_t kPrimaryLanguageMask = 0x3FF;
const QString kGermanLetters = QStringLiteral("\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc\u00df");

// vCard is tested before LDIF. Any bytes that match neither are taken as CSV, so this never fails.
uint32_t formatOf(QByteArrayView bytes)
{
    if (looksLikeVCard(bytes))
        return ABIF_FORMAT_VCARD;
    if (looksLikeLdif(bytes))
        return ABIF_FORMAT_LDIF;
    return ABIF_FORMAT_CSV;
}

void detectEncoding(QByteArrayView bytes, const ImportChoices& choices, uint32_t languageId,
                    ImportLayout& layout)
{
    // A chosen encoding is used as it stands, and encodingFromFile stays false, since the file did
    // not choose it.
    if (!choices.encoding.isEmpty()) {
        layout.encoding = choices.encoding;
        return;
    }
    bool fromByteOrderMark = false;
    layout.encoding = detectTextEncoding(bytes, languageId, fromByteOrderMark);
    layout.encodingFromFile = fromByteOrderMark;
    // A byte order mark still overrides LDIF's own UTF-8.
    if (layout.format == ABIF_FORMAT_LDIF && !fromByteOrderMark) {
        layout.encoding = "UTF-8"; // the format's own
        layout.encodingFromFile = true;
    }
}

void detectColumns(QStringView text, const ImportChoices& choices, ImportLayout& layout)
{
    const CsvHeader header = detectCsvHeader(text, choices.delimiter);
    layout.delimiter = header.split.delimiter;
    layout.commaWhereNoTab = header.split.commaWhereNoTab;
    layout.headerRecord = header.record;
    layout.headerRecognised = header.knownTitles > 0;
    layout.fieldsFromContent = header.fieldsFromContent;
    layout.columnTitles = header.titles;
    layout.columnFields = header.fields;
    // Gives one rank per header title, so emailRanks runs parallel to columnTitles.
    for (const QString& title : layout.columnTitles)
        layout.emailRanks.push_back(emailPreference(title));
    // Only columns present in both lists take the user's field. With 5 detected columns and 3
    // chosen, columns 3 and 4 keep their detected fields, and chosen fields beyond the detected
    // columns are ignored.
    const size_t chosen = qMin(choices.columnFields.size(), layout.columnFields.size());
    for (size_t column = 0; column < chosen; ++column)
        layout.columnFields[column] = choices.columnFields[column];
}

// Names are German when every letter of theirs beyond ASCII is one German writes: "Jürgen
// Weiß" is, "Gülşen" and "Åsa Öberg" are not, and neither is a file of ASCII names alone.
bool hasGermanNames(QByteArrayView bytes, const QByteArray& encoding)
{
    const QString text = decodeText(bytes.first(qMin(bytes.size(), kLanguageSampleBytes)), encoding);
    bool german = false;
    // Only a sample of the file is checked. ASCII and non-letters say nothing, any non-ASCII
    // letter outside kGermanLetters rules German out, and at least one German letter is needed.
    for (const QChar c : text) {
        if (c.unicode() < 0x80 || !c.isLetter())
            continue;
        if (!kGermanLetters.contains(c))
            return false;
        german = true;
    }
    return german;
}

UmlautSpelling umlautsOf(QByteArrayView bytes, const ImportLayout& layout, uint32_t languageId)
{
    // Either the program's German language or German names in the file selects the German
    // spelling.
    const bool german = (languageId & kPrimaryLanguageMask) == kGermanPrimaryLanguage
                        || hasGermanNames(bytes, layout.encoding);
    return german ? UmlautSpelling::German : UmlautSpelling::Plain;
}
} // namespace

ImportLayout detectImportLayout(QByteArrayView bytes, const ImportChoices& choices, uint32_t languageId)
{
    ImportLayout layout;
    layout.format = formatOf(bytes);
    detectEncoding(bytes, choices, languageId, layout);
    // The umlauts are judged after the encoding, because hasGermanNames decodes the sample with
    // it.
    layout.umlauts = choices.umlauts ? *choices.umlauts : umlautsOf(bytes, layout, languageId);
    if (layout.format == ABIF_FORMAT_CSV) {
        const QString text = decodeText(bytes, layout.encoding);
        // A recipient list gets no column detection, so its columnFields stay empty.
        if (looksLikeRecipientList(text))
            layout.format = ABIF_FORMAT_RECIPIENTS;
        else
            detectColumns(text, choices, layout);
    }
    return layout;
}

int32_t readImportRows(QByteArrayView bytes, const ImportLayout& layout, const ImportRowSink& onRow)
{
    switch (layout.format) {
    case ABIF_FORMAT_VCARD:
        return readVCardRows(bytes, layout.encoding, onRow);
    case ABIF_FORMAT_LDIF:
        return readLdifRows(bytes, layout.encoding, onRow);
    case ABIF_FORMAT_CSV: {
        // A layout made by hand without a delimiter reads as the common comma separated file.
        const CsvSplit split{layout.delimiter.isNull() ? QLatin1Char(',') : layout.delimiter,
                             layout.commaWhereNoTab};
        // The CSV and recipient readers work on decoded text and report no error, so these formats
        // always answer ABIF_OK.
        readCsvRows(decodeText(bytes, layout.encoding), split, layout.headerRecord, layout.columnFields,
                    layout.emailRanks, onRow);
        return ABIF_OK;
    }
    case ABIF_FORMAT_RECIPIENTS:
        readRecipientRows(decodeText(bytes, layout.encoding), onRow);
        return ABIF_OK;
    // Only a format value outside the four known ones reaches this, for example from a layout made
    // by hand.
    default:
        return ABIF_E_CORRUPT;
    }
}

bool layoutHasContactColumns(const ImportLayout& layout)
{
    // Only CSV depends on the user's mapping: the other formats' readers fill the row's fields
    // themselves.
    if (layout.format != ABIF_FORMAT_CSV)
        return true;
    // A column of company or note alone is not enough: a row needs a name, a number or an e-mail
    // address.
    for (const uint32_t field : layout.columnFields) {
        switch (field) {
        case ABIF_FIELD_NAME:
        case ABIF_FIELD_GIVEN_NAME:
        case ABIF_FIELD_MIDDLE_NAME:
        case ABIF_FIELD_FAMILY_NAME:
        case ABIF_FIELD_FAX_NUMBER:
        case ABIF_FIELD_PHONE_NUMBER:
        case ABIF_FIELD_EMAIL:
            return true;
        default:
            break;
        }
    }
    return false;
}
