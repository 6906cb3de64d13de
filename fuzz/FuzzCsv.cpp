// The CSV reader and the import of its rows into each address book.
#include "abxchg/CsvReader.h"
#include "abxchg/ImportBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ImportRows rows;
    if (readCsvRows(bytes, rows) != ABIF_OK)
        return 0;
    for (const uint32_t target : {ABIF_IMPORT_PCFAX, ABIF_IMPORT_FAX, ABIF_IMPORT_EMAIL}) {
        DataSet set;
        AbifImportReport report{};
        appendImportRecords(rows, target, set, report);
    }
    return 0;
}
