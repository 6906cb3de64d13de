// The LDIF reader and the import of its entries into each address book, in the format's UTF-8
// and in an encoding a user may choose instead.
#include "FuzzImport.h"

#include "abxchg/LdifReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes = FuzzImport::bytesOf(data, size);
    const QByteArray utf8("UTF-8");
    FuzzImport::importIntoEveryBook(
        [&](const ImportRowSink& sink) { return readLdifRows(bytes, utf8, sink); });
    const QByteArray& chosen = FuzzImport::kEncodings[size % FuzzImport::kEncodings.size()];
    readLdifRows(bytes, chosen, [](const ImportRow&) { return true; });
    return 0;
}
