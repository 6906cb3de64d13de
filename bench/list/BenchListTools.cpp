// Figures of the list's pure parts on full books: sorting every row by one column, and the
// search-bar filter over every row.
#include "document/ColumnLayout.h"
#include "model/AdrData.h"
#include "support/FullBooks.h"
#include "views/ListCellText.h"
#include "views/ListRowSorter.h"
#include "views/MatchWords.h"

#include <benchmark/benchmark.h>

namespace
{
template <class Record>
void insertKindAbove(std::vector<ListItemKey>& rows, BookKind kind, const CAdrMap<Record>& records)
{
    std::vector<ListItemKey> block;
    for (quint16 id = 1; id < records.idLimit(); ++id) {
        if (records.Lookup(id))
            block.push_back(makeListItemKey(kind, id));
    }
    rows.insert(rows.begin(), block.begin(), block.end());
}

// Every row in the order the list inserts them before it sorts: each kind's block, ids ascending,
// above the kinds inserted before it.
std::vector<ListItemKey> rowsInFillOrder(const CAdrData& books)
{
    std::vector<ListItemKey> rows;
    insertKindAbove(rows, BookKind::Fax, books.faxEntryMap());
    insertKindAbove(rows, BookKind::FaxGroup, books.faxGroupMap());
    insertKindAbove(rows, BookKind::Mail, books.mailEntryMap());
    insertKindAbove(rows, BookKind::MailGroup, books.mailGroupMap());
    insertKindAbove(rows, BookKind::Server, books.serverEntryMap());
    insertKindAbove(rows, BookKind::PcFax, books.pcFaxEntryMap());
    insertKindAbove(rows, BookKind::PcFaxGroup, books.pcFaxGroupMap());
    return rows;
}

struct FullList
{
    FullList()
    {
        fillFullBooks(books);
        rows = rowsInFillOrder(books);
    }
    CAdrData books;
    std::vector<ListItemKey> rows;
};

// The texts the search bar looks at: every displayed cell but Type and Register / Group.
QStringList searchedTexts(const CAdrData& books, ListItemKey row, const QList<quint16>& columns)
{
    QStringList texts;
    for (const quint16 column : columns) {
        if (column != COL_TYPE && column != COL_REGISTER_GROUP)
            texts.append(listCellText(books, row, column));
    }
    return texts;
}

// A search text that a few rows' names start with ("pc4", "pc40" ... "pc499"), in the other case.
const QStringList kSearchText{QStringLiteral("PC4")};

void BM_SortAllRows(benchmark::State& state)
{
    const FullList list;
    const auto column = static_cast<quint16>(state.range(0));
    for (auto _ : state) {
        std::vector<ListItemKey> rows = list.rows;
        sortListRows(rows, list.books, column, true);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(list.rows.size());
}
BENCHMARK(BM_SortAllRows)
    ->ArgName("column")
    ->Arg(COL_NAME)
    ->Arg(COL_REGISTER_GROUP_INFO)
    ->Arg(COL_ID)
    ->Unit(benchmark::kMillisecond);

// MatchWords alone, over texts made beforehand.
void BM_MatchWordsAllRows(benchmark::State& state)
{
    const FullList list;
    const ColumnLayout layout;
    std::vector<QStringList> rowTexts;
    for (const ListItemKey row : list.rows)
        rowTexts.push_back(searchedTexts(list.books, row, layout.displayList()));
    int kept = 0;
    for (auto _ : state) {
        kept = 0;
        for (const QStringList& texts : rowTexts)
            kept += MatchWords(texts, kSearchText, kMatchStartWith, false) ? 1 : 0;
        benchmark::DoNotOptimize(kept);
    }
    state.counters["kept"] = kept;
}
BENCHMARK(BM_MatchWordsAllRows)->Unit(benchmark::kMicrosecond);

// The filter as a keystroke in the search bar runs it over the default columns: every row's
// cell texts made from the model, then matched.
void BM_FilterAllRows(benchmark::State& state)
{
    const FullList list;
    const ColumnLayout layout;
    int kept = 0;
    for (auto _ : state) {
        kept = 0;
        for (const ListItemKey row : list.rows) {
            const QStringList texts = searchedTexts(list.books, row, layout.displayList());
            kept += MatchWords(texts, kSearchText, kMatchStartWith, false) ? 1 : 0;
        }
        benchmark::DoNotOptimize(kept);
    }
    state.counters["kept"] = kept;
}
BENCHMARK(BM_FilterAllRows)->Unit(benchmark::kMillisecond);
} // namespace
