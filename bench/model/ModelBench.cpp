// Figures of the model on full books: an edit transaction, Undo/Redo, the section comparisons,
// MarkChanged, and the memory of ten history states against one.
#include "model/AdrHistory.h"
#include "support/FullBooks.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace
{
// The glibc figure for bytes in allocated heap chunks; differences of it give the heap growth
// between two points.
size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void loadFullBooks(CAdrHistory& history)
{
    CAdrData books;
    fillFullBooks(books);
    CAdrHistory::Transaction load(history);
    // The full books are loaded in one committed transaction, so the history starts from one
    // state.
    history.ReplaceSections(&books, kSectionAll, ReplaceMode::KeepMarks);
    benchmark::DoNotOptimize(load.Commit());
}

void BM_EditTransaction(benchmark::State& state)
{
    CAdrHistory history;
    loadFullBooks(history);
    // Ids run 1 to kMaxId and wrap: the update maps kMaxId back to 1, so each edit looks up an id
    // assumed present in full books.
    quint16 id = 1;
    for (auto _ : state) {
        CAdrHistory::Transaction change(history);
        // The current entry is copied, changed and put back, as an edit does, inside a transaction
        // committed each iteration.
        CAdrMemberPcFax entry(*history.GetCurrent()->pcFaxEntryMap().Lookup(id));
        entry.setCompany(QStringLiteral("changed"));
        history.PutPcFax(&entry);
        benchmark::DoNotOptimize(change.Commit());
        id = static_cast<quint16>(id % CAdrMemberPcFax::kMaxId + 1);
    }
}
BENCHMARK(BM_EditTransaction)->Unit(benchmark::kMicrosecond);

void BM_UndoRedo(benchmark::State& state)
{
    CAdrHistory history;
    loadFullBooks(history);
    // Nine committed edits give history to undo. Each Undo is paired with Redo, so every iteration
    // starts from the same state.
    for (int edit = 0; edit < 9; ++edit) {
        CAdrHistory::Transaction change(history);
        CAdrMemberAioFax fax(*history.GetCurrent()->faxEntryMap().Lookup(1));
        fax.SetName(QStringLiteral("edit %1").arg(edit));
        history.PutFax(&fax);
        benchmark::DoNotOptimize(change.Commit());
    }
    for (auto _ : state) {
        history.Undo();
        history.Redo();
        benchmark::DoNotOptimize(history.GetCurrent());
    }
}
BENCHMARK(BM_UndoRedo)->Unit(benchmark::kNanosecond);

// Two full books built separately, so that no item is shared and every comparison runs in full.
struct TwoBooks
{
    TwoBooks()
    {
        fillFullBooks(first);
        fillFullBooks(second);
    }
    CAdrData first;
    CAdrData second;
};

void BM_SectionComparisons(benchmark::State& state)
{
    const TwoBooks books;
    for (auto _ : state) {
        // The && chain stops at the first unequal section, so all five comparisons are timed only
        // while the sections compare equal.
        bool equal = books.first.IsEqualPcFaxBook(&books.second) && books.first.IsEqualFax(&books.second)
                     && books.first.IsEqualMail(&books.second) && books.first.IsEqualServers(&books.second)
                     && books.first.IsEqualSubComm(&books.second);
        benchmark::DoNotOptimize(equal);
    }
}
BENCHMARK(BM_SectionComparisons)->Unit(benchmark::kMicrosecond);

void BM_MarkChanged(benchmark::State& state)
{
    const TwoBooks books;
    for (auto _ : state) {
        // The copy is left out of the timing. Each iteration marks a fresh copy, so no earlier
        // marks carry over.
        state.PauseTiming();
        CAdrData data;
        data.CopyFrom(&books.first, kKindAll);
        state.ResumeTiming();
        data.MarkChanged(&books.second);
    }
}
BENCHMARK(BM_MarkChanged)->Unit(benchmark::kMicrosecond);

// Heap bytes of the history after loading full books, and after nine further edits each
// touching a different kind.
void BM_TenStatesMemory(benchmark::State& state)
{
    for (auto _ : state) {
        // The baseline is taken before the history exists. Both figures are heap growth from it,
        // and the history is freed at the end of the iteration.
        const size_t before = heapInUse();
        auto history = std::make_unique<CAdrHistory>();
        loadFullBooks(*history);
        const size_t oneState = heapInUse() - before;
        for (int edit = 0; edit < 9; ++edit) {
            CAdrHistory::Transaction change(*history);
            // Edits rotate by edit % 3: edits 0, 3 and 6 change PC Fax entries 1, 4 and 7; edits
            // 1, 4 and 7 rename fax entries 2, 5 and 8; edits 2, 5 and 8 delete PC Fax groups 3, 6
            // and 9.
            const quint16 id = static_cast<quint16>(edit + 1);
            switch (edit % 3) {
            case 0: {
                CAdrMemberPcFax entry(*history->GetCurrent()->pcFaxEntryMap().Lookup(id));
                entry.setNote(QStringLiteral("edited"));
                history->PutPcFax(&entry);
                break;
            }
            case 1: {
                CAdrMemberAioFax fax(*history->GetCurrent()->faxEntryMap().Lookup(id));
                fax.SetName(QStringLiteral("edited"));
                history->PutFax(&fax);
                break;
            }
            default:
                history->Delete(BookKind::PcFaxGroup, id);
                break;
            }
            benchmark::DoNotOptimize(change.Commit());
        }
        const size_t tenStates = heapInUse() - before;
        state.counters["one_state_KiB"] = static_cast<double>(oneState) / 1024.0;
        state.counters["ten_states_KiB"] = static_cast<double>(tenStates) / 1024.0;
        // Ten states against one: a ratio of 1.3 means the nine edits added 30% to the loaded
        // history's heap.
        state.counters["ratio"] = static_cast<double>(tenStates) / static_cast<double>(oneState);
        state.counters["states"] = history->stateCount();
    }
}
// A single iteration, since the heap figures come from one fill and one run of edits.
BENCHMARK(BM_TenStatesMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
