// Import, Export, Backup and Restore: address book data between the books and files. Each works
// on a copy of the current state, so a failure leaves the books, the history and the marks as
// they were; none of them touches the device.
#include "document/AddressEditorDoc.h"

#include "app/MessageBox.h"
#include "app/UserInfo.h"
#include "document/CommandIds.h"
#include "document/DocumentUi.h"
#include "document/DocumentViews.h"
#include "exchange/AdrInputOutput.h"
#include "exchange/BookDifference.h"
#include "exchange/DeviceWriteJournal.h"
#include "exchange/ServerEntryRules.h"
#include "model/AdrHistory.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <algorithm>

namespace
{
// Success carries the information icon, failure none.
void reportCompleted(StringId message)
{
    ShowMessageBox(loadString(message), MessageButtons::Ok, MessageIcon::Information);
}

// The outcome of a file command: the completion message, nothing on cancel, else the failure.
void reportFileResult(ResultCode result, StringId completed, StringId failed)
{
    if (result == ResultCode::Ok)
        reportCompleted(completed);
    else if (result != ResultCode::Cancelled)
        ShowMessageBox(loadString(failed));
}

// Names the entry and the field, never the text: it may be a password.
void reportRefusedBackup(const RefusedServerEntry& refused)
{
    ShowMessageBox(formatResource(loadString(IDS_BACKUP_SERVER_REFUSED),
                                  {QString::number(refused.id), refused.name, loadString(refused.field)}),
                   MessageButtons::Ok, MessageIcon::Warning);
}

BookKind bookKindOf(ExchangeBook book)
{
    switch (book) {
    case ExchangeBook::Fax:
        return BookKind::Fax;
    case ExchangeBook::EMail:
        return BookKind::Mail;
    case ExchangeBook::PcFax:
        break;
    }
    return BookKind::PcFax;
}

bool holdsEntries(const CAdrData& books, BookKind kind)
{
    switch (kind) {
    case BookKind::Fax:
        return !books.faxEntryMap().isEmpty();
    case BookKind::Mail:
        return !books.mailEntryMap().isEmpty();
    default:
        return !books.pcFaxEntryMap().isEmpty();
    }
}
} // namespace

void CAddressEditorDoc::onImport()
{
    CAdrData books;
    copyCurrent(books);
    // The limits follow the New Speed Dial Assignment for every book, so that an import never
    // hands out more ids than that direction has left. Offline, the printer's books take none.
    const bool fromLargest = m_userInfo.GetConfig().newIdsFromLargest();
    const int limitPcFax = books.CountFreeIds(fromLargest, BookKind::PcFax);
    const int limitFax = m_deviceOnline ? books.CountFreeIds(fromLargest, BookKind::Fax) : 0;
    const int limitMail = m_deviceOnline ? books.CountFreeIds(fromLargest, BookKind::Mail) : 0;
    ExchangeBook imported = ExchangeBook::PcFax;
    const ResultCode result = m_exchange->Import(&books, m_deviceOnline, fromLargest, limitPcFax, limitFax,
                                                 limitMail, m_userInfo.internationalPrefix(), imported);
    if (result != ResultCode::Ok) {
        reportFileResult(result, IDS_IMPORT_COMPLETED, IDS_CANNOT_READ_FILE);
        return;
    }
    const BookKind kind = bookKindOf(imported);
    // An import that brought nothing into a book still empty leaves no trace in the history;
    // into a book that holds entries it is recorded (and marked) like any other.
    if (holdsEntries(books, kind)) {
        CAdrData before;
        const bool recorded =
            recordChange([&] { return loadSections(books, kSectionAll, ReplaceMode::MarkChanged); }, &before);
        (kind == BookKind::PcFax ? m_pcFaxModified : m_printerModified) = true;
        if (recorded && m_views) {
            m_views->ShowKind(kind);
            m_views->RefreshChanged(*m_history->GetCurrent(), before);
        }
    }
    const ImportSummary& summary = m_exchange->lastImportSummary();
    const QString counts =
        formatResource(loadString(IDS_IMPORT_RESULT_COUNTS),
                       {QString::number(summary.rowsImported), QString::number(summary.rowsSkipped)});
    m_ui.reportImportCompleted(loadString(IDS_IMPORT_COMPLETED) + QLatin1String("\n\n") + counts,
                               summary.skippedRows);
}

void CAddressEditorDoc::onExport()
{
    CAdrData books;
    copyCurrent(books);
    reportFileResult(m_exchange->Export(&books, m_deviceOnline), IDS_EXPORT_COMPLETED, IDS_CANNOT_WRITE_FILE);
}

void CAddressEditorDoc::onBackup()
{
    // Save All reports its own failures; the backup follows whatever it did.
    if (m_printerModified
        && ShowMessageBox(loadString(IDS_CONFIRM_OVERWRITE_DEVICE), MessageButtons::YesNo)
               == MessageAnswer::Yes)
        onSaveAll();
    CAdrData books;
    copyCurrent(books);
    reportFileResult(m_exchange->Backup(&books), IDS_BACKUP_COMPLETED, IDS_CANNOT_WRITE_FILE);
}

void CAddressEditorDoc::onRestore()
{
    CAdrData books;
    copyCurrent(books);
    RefusedServerEntry refused;
    const ResultCode result = m_exchange->Restore(&books, refused);
    if (result == ResultCode::BackupRefused) {
        reportRefusedBackup(refused);
        return;
    }
    if (result != ResultCode::Ok) {
        reportFileResult(result, IDS_RESTORE_COMPLETED, IDS_CANNOT_READ_FILE);
        return;
    }
    loadRestoredBook(books);
    reportCompleted(IDS_RESTORE_COMPLETED);
}

void CAddressEditorDoc::loadRestoredBook(CAdrData& books)
{
    // The restored book reaches the device only with the next save: until then every record
    // that differs from what is shown is marked, and the printer book counts as modified.
    CAdrData before;
    const bool recorded = recordChange(
        [&] {
            m_history->RenumberShareRecords(&books);
            return loadSections(books, kSectionPrinter, ReplaceMode::MarkChanged);
        },
        &before);
    m_printerModified = true;
    if (recorded && m_views) {
        const TreeNodeKind shown = m_views->SelectedNode();
        if (shown == TreeNodeKind::NODE_ROOT || shown == TreeNodeKind::NODE_PRINTER_BOOK)
            m_views->RefreshChanged(*m_history->GetCurrent(), before);
        else
            m_views->SelectNode(TreeNodeKind::NODE_PRINTER_BOOK);
    }
}

void CAddressEditorDoc::onDeviceHistory()
{
    if (!isCommandEnabled(kCmdDeviceHistory))
        return;
    const QString device = auditDeviceName();
    QList<AuditEntry> writes = m_writeJournal->log().read(device);
    // A snapshot pushed out by newer ones can no longer be restored: its write shows without it.
    for (AuditEntry& write : writes) {
        if (m_writeJournal->snapshots().fileOf(write.snapshot).isEmpty())
            write.snapshot.clear();
    }
    std::reverse(writes.begin(), writes.end());
    QString snapshot;
    if (m_ui.runDeviceHistory(device, writes, snapshot))
        restoreSnapshot(snapshot);
}

void CAddressEditorDoc::restoreSnapshot(const QString& snapshot)
{
    CAdrData books;
    copyCurrent(books);
    RefusedServerEntry refused;
    const ResultCode result =
        CAdrInputOutput::RestoreFrom(m_writeJournal->snapshots().fileOf(snapshot), &books, refused);
    if (result == ResultCode::BackupRefused) {
        reportRefusedBackup(refused);
        return;
    }
    if (result != ResultCode::Ok) {
        ShowMessageBox(loadString(IDS_CANNOT_READ_FILE));
        return;
    }
    loadRestoredBook(books);
    // As after any restore, nothing reaches the device unseen: the changes first, then the save.
    m_ui.showChanges(printerChanges());
    if (ShowMessageBox(loadString(IDS_CONFIRM_SAVE_RESTORED), MessageButtons::YesNo, MessageIcon::Question)
        == MessageAnswer::Yes)
        onSavePrinter();
}
