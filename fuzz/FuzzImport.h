#pragma once

#include "abxchg/ImportBuilder.h"
#include "abxchg/ImportLayout.h"

#include <array>

// What the import fuzz targets share.
namespace FuzzImport
{
inline const std::array<uint32_t, 6> kLanguages = {1033, 2052, 1028, 1042, 1041, 1031};
// The encodings a user may choose in the preview, and a name no decoder knows.
inline const std::array<QByteArray, 8> kEncodings = {"UTF-8", "UTF-16LE",    "UTF-16BE",  "windows-1252",
                                                     "GBK",   "windows-949", "Shift_JIS", "no-such-encoding"};

inline QByteArrayView bytesOf(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

// Reads rows with read (which hands them to the sink it is given) into the records of each address
// book, with the default limits and with a book that is full after one entry, dialling "+" as a
// set does by default.
template <typename Read> void importIntoEveryBook(const Read& read)
{
    const QString internationalPrefix = DataSet().internationalPrefix();
    for (const uint32_t target : {ABIF_IMPORT_PCFAX, ABIF_IMPORT_FAX, ABIF_IMPORT_EMAIL}) {
        for (const int limit : {1, static_cast<int>(maxIdOfRecordKind(importKind(target)))}) {
            ImportBuilder builder(ImportRules{target, internationalPrefix, UmlautSpelling::Plain}, limit);
            if (read([&builder](const ImportRow& row) { return builder.take(row); }) != ABIF_OK)
                return;
            DataSet set;
            builder.appendTo(set);
        }
    }
}

// The bytes read as the import reads a file: the layout detected for one of the program's
// languages, then its rows into every book; then once more with an encoding, delimiter and
// column fields chosen over the detected ones, as in the preview. The input's size picks the
// language and the choices, so that an input is read the same way each time.
inline int importFile(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes = bytesOf(data, size);
    const ImportLayout layout =
        detectImportLayout(bytes, ImportChoices(), kLanguages[size % kLanguages.size()]);
    importIntoEveryBook([&](const ImportRowSink& sink) { return readImportRows(bytes, layout, sink); });

    static const std::array<char, 3> kDelimiters = {',', ';', '\t'};
    ImportChoices choices;
    choices.encoding = kEncodings[size % kEncodings.size()];
    choices.delimiter = QLatin1Char(kDelimiters[size % kDelimiters.size()]);
    for (size_t column = 0; column < size % (ABIF_FIELD_COUNT + 1); ++column)
        choices.columnFields.push_back(static_cast<uint32_t>((size + column) % ABIF_FIELD_COUNT));
    choices.umlauts = size % 2 == 0 ? UmlautSpelling::German : UmlautSpelling::Plain;
    const ImportLayout chosen = detectImportLayout(bytes, choices, kLanguages.front());
    readImportRows(bytes, chosen, [](const ImportRow&) { return true; });
    return 0;
}
} // namespace FuzzImport
