// Lists of recipients as users paste them: as a text file, and inside an address cell of a table.
#include "FuzzImport.h"
#include "abxchg/RecipientList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(FuzzImport::bytesOf(data, size));
    QList<Recipient> recipients;
    parseRecipients(text, recipients);
    looksLikeRecipientList(text);
    FuzzImport::importIntoEveryBook([&](const ImportRowSink& sink) {
        readRecipientRows(text, sink);
        return ABIF_OK;
    });
    ImportRow row;
    row.name = QStringLiteral("Team");
    appendEmail(row.emails, text, 1);
    forEachRecipientOf(row, [](const ImportRow&) { return true; });
    return 0;
}
