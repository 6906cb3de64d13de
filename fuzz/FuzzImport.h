#pragma once

#include "abxchg/ImportBuilder.h"

// What the import fuzz targets share: read the bytes with one reader, then build the records of
// every address book from whatever rows it gave.
inline int fuzzImportReader(const uint8_t* data, size_t size, int32_t (*reader)(QByteArrayView, ImportRows&))
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ImportRows rows;
    if (reader(bytes, rows) != ABIF_OK)
        return 0;
    for (const uint32_t target : {ABIF_IMPORT_PCFAX, ABIF_IMPORT_FAX, ABIF_IMPORT_EMAIL}) {
        DataSet set;
        AbifImportReport report{};
        appendImportRecords(rows, target, set, report);
    }
    return 0;
}
