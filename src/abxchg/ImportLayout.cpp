#include "abxchg/ImportLayout.h"

#include "abxchg/CsvReader.h"
#include "abxchg/VCardReader.h"

ImportLayout detectImportLayout(QByteArrayView bytes, const ImportChoices&, uint32_t)
{
    ImportLayout layout;
    layout.format = looksLikeVCard(bytes) ? ABIF_FORMAT_VCARD : ABIF_FORMAT_CSV;
    layout.encoding = "UTF-8";
    layout.headerRecognised = true;
    return layout;
}

int32_t readImportRows(QByteArrayView bytes, const ImportLayout& layout, const ImportRowSink& onRow)
{
    return layout.format == ABIF_FORMAT_VCARD ? readVCardRows(bytes, onRow) : readCsvRows(bytes, onRow);
}

bool layoutHasContactColumns(const ImportLayout& layout)
{
    return layout.format != ABIF_FORMAT_CSV || layout.headerRecognised;
}
