// Import, export, backup and restore: files the user chooses, never the device.
#include "exchange/AdrInputOutput.h"

#include "exchange/ExchangeUi.h"
#include "exchange/LibrarySet.h"
#include "exchange/LibraryText.h"
#include "exchange/RecordConversion.h"
#include "exchange/ServerEntryRules.h"
#include "model/AdrData.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

namespace
{
// Everything a backup holds: fax, e-mail, servers, subject and body.
constexpr uint32_t kBackupKinds =
    ABIF_BACKUP_FAX | ABIF_BACKUP_EMAIL | ABIF_BACKUP_SERVER | ABIF_BACKUP_MESSAGE;
constexpr uint32_t kImportOptions = 512;

// Backup and Restore share the filter and extension; Backup adds confirmOverwrite and Restore adds
// mustExist.
FileDialogRequest backupDialog()
{
    FileDialogRequest request;
    request.filter = loadString(IDS_BACKUP_FILTER);
    request.defaultExtension = loadString(IDS_BACKUP_EXTENSION);
    return request;
}

// The same mask the printer operations use, so a restore replaces only data's printer kinds.
constexpr quint16 kPrinterKinds = kKindFax | kKindMail | kKindServer | kKindFaxGroup | kKindMailGroup;
} // namespace

ResultCode CAdrInputOutput::Import(CAdrData* data, bool connected, bool fromLargest, int limitPcFax,
                                   int limitFax, int limitMail, const QString& internationalPrefix,
                                   ExchangeBook& importedKind)
{
    if (!data)
        return ResultCode::InvalidCall;
    const LibrarySet set;
    LibraryText prefix;
    // A prefix the library rejects ends the import before any prompt is shown.
    if (!toLibraryText(internationalPrefix, prefix)
        || ABIFData_SetInternationalPrefix(set.get(), prefix.data()) != ABIF_OK)
        return ResultCode::InvalidCall;
    ABIFData_SetLimit_MyFax(set.get(), limitPcFax);
    ABIFData_SetLimit_Fax(set.get(), limitFax);
    ABIFData_SetLimit_EMail(set.get(), limitMail);
    // Fax and e-mail targets are offered only when connected, and chooseImportFile refuses a book
    // outside these targets.
    const uint32_t targets =
        connected ? (ABIF_IMPORT_PCFAX | ABIF_IMPORT_FAX | ABIF_IMPORT_EMAIL) : ABIF_IMPORT_PCFAX;
    const AbifChar noFileName[1] = {0};
    // The callbacks write these three fields while Abif_Import runs, so they are reset first;
    // otherwise an import of no rows would report the book and summary of an earlier one.
    m_importBook = ExchangeBook::PcFax;
    m_skippedRows.clear();
    m_importSummary = ImportSummary();
    const int32_t imported = Abif_Import(nullptr, noFileName, targets, set.get(), kImportOptions);
    if (imported == ABIF_E_CANCELLED)
        return ResultCode::Cancelled;
    if (imported != ABIF_OK)
        return ResultCode::ImportFailed;

    // The book chosen tells the document which book an import of no rows was aimed at.
    importedKind = m_importBook;
    // Each book with rows is filled in turn: PC Fax, then Fax, then EMail. importedKind ends as
    // the last nonempty one, so a set with fax and e-mail rows answers EMail. A failing fill
    // returns at once, leaving any books filled before it in data.
    if (ABIFData_GetCount_MyFax(set.get()) > 0) {
        // PC Fax entries are stamped with m_clock's time, which setClock can replace.
        const ResultCode result = FillPcFaxEntries(*data, set.get(), m_clock());
        if (result != ResultCode::Ok)
            return result;
        importedKind = ExchangeBook::PcFax;
    }
    if (ABIFData_GetCount_Fax(set.get()) > 0) {
        const ResultCode result = FillFaxEntries(*data, set.get(), true, fromLargest);
        if (result != ResultCode::Ok)
            return result;
        importedKind = ExchangeBook::Fax;
    }
    if (ABIFData_GetCount_EMail(set.get()) > 0) {
        const ResultCode result = FillMailEntries(*data, set.get(), true, fromLargest);
        if (result != ResultCode::Ok)
            return result;
        importedKind = ExchangeBook::EMail;
    }
    return ResultCode::Ok;
}

void CAdrInputOutput::noteImportSummary(const ImportSummary& summary)
{
    m_importSummary = summary;
    // The rows move into the summary and the list is cleared, so one review's skipped rows belong
    // to one summary only.
    m_importSummary.skippedRows = std::move(m_skippedRows);
    m_skippedRows.clear();
}

ResultCode CAdrInputOutput::Export(const CAdrData* data, bool connected)
{
    if (!data)
        return ResultCode::InvalidCall;
    ExportChoice choice;
    // The dialog chooses one book and a file; only that book's entries are exported.
    if (!m_ui->chooseExport(connected, choice))
        return ResultCode::Cancelled;
    const LibrarySet set;
    ResultCode result = ResultCode::Ok;
    uint32_t kind = 0;
    switch (choice.source) {
    case ExchangeBook::PcFax:
        kind = ABIF_EXPORT_PCFAX;
        result = AddPcFaxEntries(set.get(), *data);
        break;
    case ExchangeBook::Fax:
        kind = ABIF_EXPORT_FAX;
        result = AddFaxEntries(set.get(), *data);
        break;
    case ExchangeBook::EMail:
        kind = ABIF_EXPORT_EMAIL;
        result = AddMailEntries(set.get(), *data);
        break;
    // A source outside the three books fails before anything is written.
    default:
        return ResultCode::ExportFailed;
    }
    if (result != ResultCode::Ok)
        return result;
    LibraryText path;
    if (!toLibraryText(choice.fileName, path) || Abif_Export(path.data(), kind, set.get(), 0) != ABIF_OK)
        return ResultCode::ExportFailed;
    return ResultCode::Ok;
}

ResultCode CAdrInputOutput::Backup(const CAdrData* data)
{
    if (!data)
        return ResultCode::InvalidCall;
    FileDialogRequest request = backupDialog();
    request.confirmOverwrite = true;
    QString chosen;
    if (!m_ui->chooseSaveFile(request, chosen))
        return ResultCode::Cancelled;
    return WriteBackupFile(data, chosen);
}

ResultCode CAdrInputOutput::WriteBackupFile(const CAdrData* data, const QString& file)
{
    if (!data)
        return ResultCode::InvalidCall;
    const LibrarySet set;
    // A backup holds only the printer kinds, so PC Fax entries are not in it.
    const ResultCode result = AddPrinterKinds(set.get(), *data);
    if (result != ResultCode::Ok)
        return result;
    LibraryText path;
    if (!toLibraryText(file, path))
        return ResultCode::WriteFailed;
    const int32_t written = Abif_PabBackup(path.data(), set.get(), kBackupKinds);
    // Cancelled is passed through separately from a failed write.
    if (written == ABIF_E_CANCELLED)
        return ResultCode::Cancelled;
    return written == ABIF_OK ? ResultCode::Ok : ResultCode::WriteFailed;
}

ResultCode CAdrInputOutput::Restore(CAdrData* data, RefusedServerEntry& refused)
{
    if (!data)
        return ResultCode::InvalidCall;
    FileDialogRequest request = backupDialog();
    request.mustExist = true;
    QString chosen;
    if (!m_ui->chooseOpenFile(request, chosen))
        return ResultCode::Cancelled;
    return RestoreFrom(chosen, data, refused);
}

ResultCode CAdrInputOutput::RestoreFrom(const QString& file, CAdrData* data, RefusedServerEntry& refused)
{
    if (!data)
        return ResultCode::InvalidCall;
    LibraryText path;
    if (!toLibraryText(file, path))
        return ResultCode::ReadFailed;
    const LibrarySet set;
    const int32_t read = Abif_PabRestore(path.data(), set.get(), kBackupKinds);
    if (read == ABIF_E_CANCELLED)
        return ResultCode::Cancelled;
    if (read != ABIF_OK)
        return ResultCode::ReadFailed;
    // A server entry the device refuses would fail the next save after the rest of the book had
    // replaced the user's: the whole backup is refused before any of it is taken.
    const ResultCode servers = checkServerEntries(set.get(), refused);
    if (servers != ResultCode::Ok)
        return servers;
    // data is cleared only after the file was read and its servers checked, so a refused or
    // unreadable backup leaves data as it was.
    data->Clear(kPrinterKinds);
    return FillPrinterKinds(*data, set.get());
}
