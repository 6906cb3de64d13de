// Tables without titles: the columns told by their content, and the records read with the fields
// told, lines split at tabs or commas as the file has them.
#include "FuzzImport.h"
#include "abxchg/CsvContentColumns.h"
#include "abxchg/CsvReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(FuzzImport::bytesOf(data, size));
    const CsvSplit split{QLatin1Char('\t'), true};
    std::vector<QStringList> records;
    int columns = 0;
    parseCsv(text, split, [&](const CsvRecord& record) {
        records.push_back(record.fields);
        columns = qMax(columns, static_cast<int>(record.fields.size()));
        return records.size() < 200;
    });
    csvFieldsByContent(records, columns);
    const CsvHeader header = detectCsvHeader(text);
    std::vector<int> ranks(header.fields.size(), 0);
    FuzzImport::importIntoEveryBook([&](const ImportRowSink& sink) {
        readCsvRows(text, header.split, header.record, header.fields, ranks, sink);
        return ABIF_OK;
    });
    return 0;
}
