#include "abxchg/ImportLayout.h"

#include "abxchg/CsvReader.h"
#include "abxchg/LdifReader.h"
#include "abxchg/TextDecoding.h"
#include "abxchg/VCardReader.h"

namespace
{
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
    if (!choices.encoding.isEmpty()) {
        layout.encoding = choices.encoding;
        return;
    }
    bool fromByteOrderMark = false;
    layout.encoding = detectTextEncoding(bytes, languageId, fromByteOrderMark);
    layout.encodingFromFile = fromByteOrderMark;
    if (layout.format == ABIF_FORMAT_LDIF && !fromByteOrderMark) {
        layout.encoding = "UTF-8"; // the format's own
        layout.encodingFromFile = true;
    }
}

void detectColumns(QByteArrayView bytes, const ImportChoices& choices, ImportLayout& layout)
{
    const CsvHeader header = detectCsvHeader(decodeText(bytes, layout.encoding), choices.delimiter);
    layout.delimiter = header.delimiter;
    layout.headerRecord = header.record;
    layout.headerRecognised = header.knownTitles > 0;
    layout.columnTitles = header.titles;
    layout.columnFields = header.fields;
    const size_t chosen = qMin(choices.columnFields.size(), layout.columnFields.size());
    for (size_t column = 0; column < chosen; ++column)
        layout.columnFields[column] = choices.columnFields[column];
}
} // namespace

ImportLayout detectImportLayout(QByteArrayView bytes, const ImportChoices& choices, uint32_t languageId)
{
    ImportLayout layout;
    layout.format = formatOf(bytes);
    detectEncoding(bytes, choices, languageId, layout);
    if (layout.format == ABIF_FORMAT_CSV)
        detectColumns(bytes, choices, layout);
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
        const QChar delimiter = layout.delimiter.isNull() ? QLatin1Char(',') : layout.delimiter;
        readCsvRows(decodeText(bytes, layout.encoding), delimiter, layout.headerRecord, layout.columnFields,
                    onRow);
        return ABIF_OK;
    }
    default:
        return ABIF_E_CORRUPT;
    }
}

bool layoutHasContactColumns(const ImportLayout& layout)
{
    if (layout.format != ABIF_FORMAT_CSV)
        return true;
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
