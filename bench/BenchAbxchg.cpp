// The interface library's files: a full PC Fax book written and read back (budget 5 ms), with
// and without the conversions from and to the model, a 10,000-row CSV import (budget 50 ms) and
// the worst import files: folded vCards and a CSV of nearly the largest size.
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
    fillFullBooks(data);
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
    fillFullBooks(data);
    for (auto _ : state) {
        const AbifDataHandle written = ABIFData_Create();
        const AbifDataHandle read = ABIFData_Create();
        CAdrData opened;
        if (AddPcFaxEntries(written, data) != ResultCode::Ok
            || AddPcFaxGroups(written, data) != ResultCode::Ok
            || AbifGADFile_Write(path.c_str(), written, 0) != ABIF_OK
            || AbifGADFile_Read(path.c_str(), read, 0) != ABIF_OK
            || FillPcFaxEntries(opened, read, std::nullopt) != ResultCode::Ok
            || FillPcFaxGroups(opened, read) != ResultCode::Ok)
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

// Imports the content as a file into an empty PC Fax book, once per iteration, through the C API
// as the program does.
void importEachIteration(benchmark::State& state, const QByteArray& content)
{
    QTemporaryDir dir;
    ImportFile file{text16(dir.filePath(QStringLiteral("contacts")))};
    QFile out(dir.filePath(QStringLiteral("contacts")));
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
        state.SkipWithError("cannot write the file");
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
    state.SetBytesProcessed(state.iterations() * content.size());
}

// A CSV of the header and 10,000 rows made from rowPattern (%1 is the row's number).
QByteArray csvOf10000Rows(const QString& header, const QString& rowPattern)
{
    QByteArray csv = header.toUtf8();
    for (int row = 0; row < 10000; ++row)
        csv += rowPattern.arg(row).toUtf8();
    return csv;
}

// A CSV of 10,000 contacts in a common mail program's layout, with a quoted multi-line note.
void BM_ImportCsv10000Rows(benchmark::State& state)
{
    importEachIteration(
        state,
        csvOf10000Rows(
            QStringLiteral("First Name,Last Name,Company,Business Fax,E-mail Address,Notes\r\n"),
            QStringLiteral(
                "Ren\u00e9 %1,Berg,Caf\u00e9 %1,(03) 555-%1,user%1@example.org,\"line 1\r\nline, 2\"\r\n")));
}
BENCHMARK(BM_ImportCsv10000Rows)->Unit(benchmark::kMillisecond);

// 10,000 contacts as phones export them: numbers in international form, and the only dialable
// fax number behind an unusable one and two phones, so that every number is made dialable.
void BM_ImportCsv10000RowsSeveralNumbers(benchmark::State& state)
{
    importEachIteration(
        state,
        csvOf10000Rows(
            QStringLiteral("Name,Mobile Phone,Business Phone,Business Fax,Home Fax\r\n"),
            QStringLiteral(
                "Contact %1,+49 (171) 555-%1,+49 30 555.%1,ask reception,\uff0b\uff14\uff19 30/%1\r\n")));
}
BENCHMARK(BM_ImportCsv10000RowsSeveralNumbers)->Unit(benchmark::kMillisecond);

// The worst fold of a vCard: a property without a colon whose every folded line ends in "=", so
// that each fold asks again whether the line is quoted-printable. The argument is the size in KB.
void BM_ImportVCardFoldedWithoutColon(benchmark::State& state)
{
    const qsizetype size = state.range(0) * 1024;
    QByteArray card("BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Ann\r\nTEL;FAX:1\r\nX-NOTE;A=");
    while (card.size() < size)
        card += "\r\n aaaaaaaaaa=";
    card += "\r\nEND:VCARD\r\n";
    importEachIteration(state, card);
}
BENCHMARK(BM_ImportVCardFoldedWithoutColon)->Arg(700)->Arg(7000)->Unit(benchmark::kMillisecond);

// A CSV just below the largest import file (64 MiB): every row is read and judged, with 3.5 million
// usable rows (those beyond the book's room only counted) or with none (no row has a number).
void BM_ImportCsvLargeFile(benchmark::State& state)
{
    const bool usable = state.range(0) != 0;
    QByteArray csv("Name,Fax Number\r\n");
    csv.reserve(63 * 1024 * 1024 + 64);
    for (int row = 0; csv.size() < 63 * 1024 * 1024; ++row)
        csv += QByteArray("Contact ") + QByteArray::number(row) + (usable ? ",0123\r\n" : ",\r\n");
    importEachIteration(state, csv);
}
BENCHMARK(BM_ImportCsvLargeFile)->ArgName("usable")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
