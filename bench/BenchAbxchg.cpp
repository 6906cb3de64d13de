// The interface library's files: a full PC Fax book written and read back (budget 5 ms), with
// and without the conversions from and to the model, and a 10,000-row CSV import (budget 50 ms).
#include "abxchg/abxchgif.h"
#include "exchange/RecordConversion.h"
#include "model/AdrData.h"
#include "support/FullBooks.h"
#include "support/LibrarySupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace
{
// 500 PC Fax entries and 500 groups of 30 members, every text at its longest.
void BM_PcFaxFileWriteRead(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::u16string path = text16(dir.filePath(QStringLiteral("book.abd")));
    CAdrData data;
    FillFullBooks(data);
    const AbifDataHandle book = ABIFData_Create();
    AddPcFaxEntries(book, data);
    AddPcFaxGroups(book, data);
    for (auto _ : state) {
        const AbifDataHandle read = ABIFData_Create();
        if (AbifGADFile_Write(path.c_str(), book, 0) != ABIF_OK
            || AbifGADFile_Read(path.c_str(), read, 0) != ABIF_OK)
            state.SkipWithError("write or read failed");
        ABIFData_Delete(read);
    }
    ABIFData_Delete(book);
}
BENCHMARK(BM_PcFaxFileWriteRead)->Unit(benchmark::kMillisecond);

// The same, from the model into the file and from the file into a new model.
void BM_PcFaxBookSaveAndOpen(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::u16string path = text16(dir.filePath(QStringLiteral("book.abd")));
    CAdrData data;
    FillFullBooks(data);
    for (auto _ : state) {
        const AbifDataHandle written = ABIFData_Create();
        const AbifDataHandle read = ABIFData_Create();
        CAdrData opened;
        if (AddPcFaxEntries(written, data) != 0 || AddPcFaxGroups(written, data) != 0
            || AbifGADFile_Write(path.c_str(), written, 0) != ABIF_OK
            || AbifGADFile_Read(path.c_str(), read, 0) != ABIF_OK
            || FillPcFaxEntries(opened, read, false) != 0 || FillPcFaxGroups(opened, read) != 0)
            state.SkipWithError("save or open failed");
        ABIFData_Delete(written);
        ABIFData_Delete(read);
    }
}
BENCHMARK(BM_PcFaxBookSaveAndOpen)->Unit(benchmark::kMillisecond);

struct ImportFile
{
    std::u16string path;
};

int32_t chooseFile(void* userData, void*, uint32_t, AbifChar* path, uint32_t* target)
{
    const std::u16string& chosen = static_cast<ImportFile*>(userData)->path;
    std::copy(chosen.begin(), chosen.end(), path);
    path[chosen.size()] = 0;
    *target = ABIF_IMPORT_PCFAX;
    return ABIF_OK;
}

// A CSV of 10,000 contacts in a common mail program's layout, with a quoted multi-line note.
void BM_ImportCsv10000Rows(benchmark::State& state)
{
    QTemporaryDir dir;
    ImportFile file{text16(dir.filePath(QStringLiteral("contacts.csv")))};
    QByteArray csv("First Name,Last Name,Company,Business Fax,E-mail Address,Notes\r\n");
    for (int row = 0; row < 10000; ++row) {
        csv += QStringLiteral(
                   "Ren\u00e9 %1,Berg,Caf\u00e9 %1,(03) 555-%1,user%1@example.org,\"line 1\r\nline, 2\"\r\n")
                   .arg(row)
                   .toUtf8();
    }
    QFile out(dir.filePath(QStringLiteral("contacts.csv")));
    if (!out.open(QIODevice::WriteOnly) || out.write(csv) != csv.size())
        state.SkipWithError("cannot write the CSV");
    out.close();
    AbifUiHooks hooks{};
    hooks.userData = &file;
    hooks.chooseImportFile = chooseFile;
    Abif_SetUiHooks(&hooks);
    for (auto _ : state) {
        const AbifDataHandle set = ABIFData_Create();
        if (Abif_Import(nullptr, nullptr, 14, set, 512) != ABIF_OK)
            state.SkipWithError("import failed");
        ABIFData_Delete(set);
    }
    Abif_SetUiHooks(nullptr);
}
BENCHMARK(BM_ImportCsv10000Rows)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
