// The import of CSV files, from the layout's detection to the records.
#include "FuzzImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzImport::importFile(data, size);
}
