// The vCard reader and the import of its cards into each address book.
#include "FuzzImport.h"

#include "abxchg/VCardReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzImportReader(data, size, readVCardRows);
}
