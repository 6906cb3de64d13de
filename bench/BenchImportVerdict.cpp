// The judgement of import rows for the printer's fax book, 10,000 rows at a time: the cost of
// making names fit the device, by the script they are written in.
#include "abxchg/ImportVerdict.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// A name in each script, as address books write them; the row's number makes every name differ.
const char16_t* const kNames[] = {
    u"Anna Berg",                                                                       // ASCII
    u"J\u00fcrgen M\u00fcller-\u0141\u00f3d\u017a",                                     // Latin with accents
    u"\u0414\u043c\u0438\u0442\u0440\u0438\u0439 \u041f\u0435\u0442\u0440\u043e\u0432", // Cyrillic
    u"\u738b\u5c0f\u660e",                                                              // Chinese
};

void BM_JudgeImportRows10000(benchmark::State& state)
{
    std::vector<ImportRow> rows(10000);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].name = QString::fromUtf16(kNames[state.range(0)]) + u' ' + QString::number(i);
        rows[i].faxNumbers = QStringList{QStringLiteral("+49 30 %1").arg(i)};
    }
    const ImportRules rules{ABIF_IMPORT_FAX, QStringLiteral("00"), UmlautSpelling::Plain};
    for (auto _ : state) {
        for (const ImportRow& row : rows)
            benchmark::DoNotOptimize(judgeImportRow(row, rules));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rows.size()));
}
BENCHMARK(BM_JudgeImportRows10000)
    ->ArgName("script")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
