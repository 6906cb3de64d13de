// Import, export, backup and restore: files the user chooses, never the device.
#include "exchange/AdrInputOutput.h"

#include "exchange/ExchangeUi.h"
#include "exchange/LibrarySet.h"
#include "exchange/RecordConversion.h"
#include "model/AdrData.h"
#include "resources/StringTable.h"

namespace
{
// Everything a backup holds: fax, e-mail, servers, subject and body.
constexpr uint32_t kBackupKinds =
    ABIF_BACKUP_FAX | ABIF_BACKUP_EMAIL | ABIF_BACKUP_SERVER | ABIF_BACKUP_MESSAGE;
constexpr uint32_t kImportOptions = 512;

FileDialogRequest backupDialog()
{
    FileDialogRequest request;
    request.filter = LoadString(IDS_BACKUP_FILTER);
    request.defaultExtension = LoadString(IDS_BACKUP_EXTENSION);
    return request;
}

constexpr quint16 kPrinterKinds = kKindFax | kKindMail | kKindServer | kKindFaxGroup | kKindMailGroup;
} // namespace

quint16 CAdrInputOutput::Import(CAdrData* data, bool connected, bool fromLargest, int limitPcFax,
                                int limitFax, int limitMail, int& importedKind)
{
    if (!data)
        return kResultInvalidCall;
    const LibrarySet set;
    ABIFData_SetLimit_MyFax(set.get(), limitPcFax);
    ABIFData_SetLimit_Fax(set.get(), limitFax);
    ABIFData_SetLimit_EMail(set.get(), limitMail);
    const uint32_t targets =
        connected ? (ABIF_IMPORT_PCFAX | ABIF_IMPORT_FAX | ABIF_IMPORT_EMAIL) : ABIF_IMPORT_PCFAX;
    const AbifChar noFileName[1] = {0};
    m_importBook = ImportBook::PcFax;
    const int32_t imported = Abif_Import(nullptr, noFileName, targets, set.get(), kImportOptions);
    if (imported == ABIF_E_CANCELLED)
        return kResultCancelled;
    if (imported != ABIF_OK)
        return kResultImportFailed;

    // The book chosen tells the document which book an import of no rows was aimed at.
    importedKind = static_cast<int>(m_importBook);
    if (ABIFData_GetCount_MyFax(set.get()) > 0) {
        const quint16 result = FillPcFaxEntries(*data, set.get(), true);
        if (result != kResultOk)
            return result;
        importedKind = 0;
    }
    if (ABIFData_GetCount_Fax(set.get()) > 0) {
        const quint16 result = FillFaxEntries(*data, set.get(), true, fromLargest);
        if (result != kResultOk)
            return result;
        importedKind = 1;
    }
    if (ABIFData_GetCount_EMail(set.get()) > 0) {
        const quint16 result = FillMailEntries(*data, set.get(), true, fromLargest);
        if (result != kResultOk)
            return result;
        importedKind = 2;
    }
    return kResultOk;
}

quint16 CAdrInputOutput::Export(const CAdrData* data, bool connected)
{
    if (!data)
        return kResultInvalidCall;
    ExportChoice choice;
    if (!m_ui->ChooseExport(connected, choice))
        return kResultCancelled;
    const LibrarySet set;
    quint16 result = kResultOk;
    uint32_t kind = 0;
    switch (choice.source) {
    case ExportChoice::kPcFax:
        kind = ABIF_EXPORT_PCFAX;
        result = AddPcFaxEntries(set.get(), *data);
        break;
    case ExportChoice::kFax:
        kind = ABIF_EXPORT_FAX;
        result = AddFaxEntries(set.get(), *data);
        break;
    case ExportChoice::kEMail:
        kind = ABIF_EXPORT_EMAIL;
        result = AddMailEntries(set.get(), *data);
        break;
    default:
        return kResultExportFailed;
    }
    if (result != kResultOk)
        return result;
    LibraryText path;
    if (!ToLibraryText(choice.fileName, path) || Abif_Export(path.data(), kind, set.get(), 0) != ABIF_OK)
        return kResultExportFailed;
    return kResultOk;
}

quint16 CAdrInputOutput::Backup(const CAdrData* data)
{
    if (!data)
        return kResultInvalidCall;
    FileDialogRequest request = backupDialog();
    request.confirmOverwrite = true;
    QString chosen;
    if (!m_ui->ChooseSaveFile(request, chosen))
        return kResultCancelled;
    const LibrarySet set;
    const quint16 result = AddPrinterKinds(set.get(), *data);
    if (result != kResultOk)
        return result;
    LibraryText path;
    if (!ToLibraryText(chosen, path))
        return kResultWriteFailed;
    const int32_t written = Abif_PabBackup(path.data(), set.get(), kBackupKinds);
    if (written == ABIF_E_CANCELLED)
        return kResultCancelled;
    return written == ABIF_OK ? kResultOk : kResultWriteFailed;
}

quint16 CAdrInputOutput::Restore(CAdrData* data)
{
    if (!data)
        return kResultInvalidCall;
    FileDialogRequest request = backupDialog();
    request.mustExist = true;
    QString chosen;
    if (!m_ui->ChooseOpenFile(request, chosen))
        return kResultCancelled;
    LibraryText path;
    if (!ToLibraryText(chosen, path))
        return kResultReadFailed;
    const LibrarySet set;
    const int32_t read = Abif_PabRestore(path.data(), set.get(), kBackupKinds);
    if (read == ABIF_E_CANCELLED)
        return kResultCancelled;
    if (read != ABIF_OK)
        return kResultReadFailed;
    data->Clear(kPrinterKinds);
    return FillPrinterKinds(*data, set.get());
}
