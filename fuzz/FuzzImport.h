#pragma once

#include "abxchg/ImportBuilder.h"

// What the import fuzz targets share: read the bytes with one reader into the records of each
// address book, with the default limits and with a book that is full after one entry, dialling
// "+" as a set does by default.
inline int fuzzImportReader(const uint8_t* data, size_t size,
                            int32_t (*reader)(QByteArrayView, const ImportRowSink&))
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString internationalPrefix = DataSet().internationalPrefix();
    for (const uint32_t target : {ABIF_IMPORT_PCFAX, ABIF_IMPORT_FAX, ABIF_IMPORT_EMAIL}) {
        for (const int limit : {1, static_cast<int>(maxIdOfRecordKind(importKind(target)))}) {
            ImportBuilder builder(target, limit, internationalPrefix);
            if (reader(bytes, [&builder](const ImportRow& row) { return builder.take(row); }) != ABIF_OK)
                return 0;
            DataSet set;
            builder.appendTo(set);
        }
    }
    return 0;
}
