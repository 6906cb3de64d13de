// The list on full books: a fill of every row sorted by Name with a search text, the refresh
// after one edit, and one keystroke of the real-time search (the refill and its repaint).
#include "support/FakeListDocument.h"
#include "support/FullBooks.h"
#include "views/AbeListView.h"

#include <benchmark/benchmark.h>

namespace
{
// A shown list on full books, sorted by Name.
struct FullList
{
    FullList()
    {
        fillFullBooks(*document.books);
        list.resize(900, 600);
        list.show();
        list.sortByColumn(COL_NAME, false);
    }

    FakeListDocument document;
    CAbeListView list{&document};
};

// A search text that keeps some rows: the first letters of a name.
QString searchText(const CAdrData& books)
{
    return books.pcFaxEntryMap().Lookup(1)->GetName().left(2);
}

void BM_FillAddressBooks(benchmark::State& state)
{
    FullList full;
    const QString search = searchText(*full.document.books);
    for (auto _ : state)
        full.list.Fill(TreeNodeKind::NODE_ROOT, search);
    state.counters["rows"] = full.list.rowCountShown();
}
BENCHMARK(BM_FillAddressBooks)->Unit(benchmark::kMillisecond);

void BM_RefreshChangedAfterOneEdit(benchmark::State& state)
{
    FullList full;
    full.list.Fill(TreeNodeKind::NODE_ROOT, QString());
    CAdrData before;
    before.CopyFrom(full.document.books.get(), kKindAll);
    CAdrMemberPcFax edited(*before.pcFaxEntryMap().Lookup(250));
    edited.setCompany(QStringLiteral("edited"));
    full.document.books->Put(&edited);
    for (auto _ : state)
        benchmark::DoNotOptimize(full.list.RefreshChanged(full.document.books.get(), &before));
}
BENCHMARK(BM_RefreshChangedAfterOneEdit)->Unit(benchmark::kMicrosecond);

void BM_SearchKeystroke(benchmark::State& state)
{
    FullList full;
    const QString search = searchText(*full.document.books);
    bool shorter = false;
    for (auto _ : state) {
        // Typing and deleting the second letter in turn, as a user refines a search.
        full.list.Fill(TreeNodeKind::NODE_ROOT, shorter ? search.left(1) : search);
        full.list.viewport()->repaint();
        shorter = !shorter;
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);
} // namespace
