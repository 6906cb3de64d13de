// The CSV reader and the import of its rows into each address book.
#include "FuzzImport.h"

#include "abxchg/CsvReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzImportReader(data, size, readCsvRows);
}
