// The import's preview of a 10,000-row file: what the user waits for when the preview opens, and
// again after each change of encoding, delimiter or column.
#include "abxchg/ImportPreview.h"

#include <benchmark/benchmark.h>

namespace
{
// An address book export of 10,000 contacts, one in four with a name in accented Latin letters.
QByteArray tenThousandRows()
{
    QString text = QStringLiteral("First Name,Last Name,Business Fax,E-mail Address,Company\r\n");
    for (int i = 0; i < 10000; ++i) {
        const QString family = i % 4 == 0 ? QStringLiteral("M\u00fcller") : QStringLiteral("Berg");
        text += QStringLiteral("Anna%1,%2,+49 (30) %1,anna%1@example.com,Acme\r\n").arg(i).arg(family);
    }
    return text.toUtf8();
}

void BM_PreviewOpens(benchmark::State& state)
{
    const QByteArray bytes = tenThousandRows();
    const QString prefix = QStringLiteral("00");
    for (auto _ : state) {
        ImportPreview preview(bytes, ABIF_IMPORT_FAX, 200, prefix, 1033);
        benchmark::DoNotOptimize(preview.rows().size());
    }
}
BENCHMARK(BM_PreviewOpens)->Unit(benchmark::kMillisecond);

void BM_PreviewRemapsAColumn(benchmark::State& state)
{
    ImportPreview preview(tenThousandRows(), ABIF_IMPORT_FAX, 200, QStringLiteral("00"), 1033);
    uint32_t field = ABIF_FIELD_COMPANY;
    for (auto _ : state) {
        field = field == ABIF_FIELD_COMPANY ? ABIF_FIELD_NOTE : ABIF_FIELD_COMPANY;
        preview.setColumnField(4, field);
        benchmark::DoNotOptimize(preview.rowsToImport());
    }
}
BENCHMARK(BM_PreviewRemapsAColumn)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
