/*
 * Carries out the address editor's commands on one document that owns the edit history, the device
 * exchange, the write journal and the clipboard copies. Every command enters through runCommand,
 * which asks isCommandEnabled first and then hands the command to a handler or to the views. Book
 * changes go through a history transaction and then through noteRecordedChange, which sets the
 * modified marks and refreshes the changed rows. Device reads and writes go through runOnDevice,
 * whose busy flag disables commands and closing until the work ends. The helpers that touch the
 * views or the scan-folder upkeep skip them while they are unset.
 */
#include "document/AddressEditorDoc.h"

#include "app/MessageBox.h"
#include "app/UserInfo.h"
#include "document/ColumnLayout.h"
#include "document/CommandIds.h"
#include "document/DocumentUi.h"
#include "document/DocumentViews.h"
#include "document/EditSteps.h"
#include "document/ScanFolderUpkeep.h"
#include "document/SortCommands.h"
#include "exchange/AdrInputOutput.h"
#include "exchange/AuditLog.h"
#include "exchange/DeviceWriteJournal.h"
#include "model/AdrHistory.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QDateTime>

namespace
{
// How the audit log names the writes this program makes (abectl's say "abectl").
const QString kAuditSource = QStringLiteral("program");
} // namespace

// The clock starts as the system's seconds since the epoch. The history is given the UI as its
// sharing prompt as soon as the document is built.
CAddressEditorDoc::CAddressEditorDoc(CUserInfo& settings, IDocumentUi& documentUi,
                                     const StartUpRequest& request)
    : m_userInfo(settings), m_ui(documentUi), m_startUp(request),
      m_columnLayout(std::make_unique<ColumnLayout>()),
      m_exchange(std::make_unique<CAdrInputOutput>(request.languageId, &documentUi)),
      m_writeJournal(std::make_unique<DeviceWriteJournal>(kAuditSource)),
      m_history(std::make_unique<CAdrHistory>()), m_scanAccount(std::make_unique<ScanAccount>()),
      m_clock(&QDateTime::currentSecsSinceEpoch), m_clipboard(std::make_unique<CAdrData>()),
      m_clipboardSource(std::make_unique<CAdrData>())
{
    m_history->setSharingPrompt(&m_ui);
}

// Assigns a new journal into the object that is already owned, so the pointer to that object stays
// the same.
void CAddressEditorDoc::setAuditLog(AuditLog log)
{
    *m_writeJournal = DeviceWriteJournal(kAuditSource, std::move(log));
}

void CAddressEditorDoc::setClock(std::function<qint64()> clock)
{
    // The exchange gets its copy before m_clock is moved from; in the other order the exchange
    // would receive an empty function.
    m_exchange->setClock(clock);
    m_clock = std::move(clock);
}

CAddressEditorDoc::~CAddressEditorDoc() = default;

namespace
{
// The kind of record a New command creates.
BookKind newRecordKind(int commandId)
{
    // kCmdNewPcFaxEntry, and any other id not listed here, falls to the default and gives a PC Fax
    // entry.
    switch (commandId) {
    case kCmdNewFaxEntry:
        return BookKind::Fax;
    case kCmdNewFaxGroup:
        return BookKind::FaxGroup;
    case kCmdNewEmailEntry:
        return BookKind::Mail;
    case kCmdNewEmailGroup:
        return BookKind::MailGroup;
    case kCmdNewPcFaxGroup:
        return BookKind::PcFaxGroup;
    default:
        return BookKind::PcFax;
    }
}
} // namespace

bool CAddressEditorDoc::runCommand(int commandId, const CommandSource& source)
{
    // A command that is not enabled now is dropped: one that arrives while the device is being
    // read or written (a timer, a request from another process) must not change what the
    // exchange is working on.
    if (isFrameCommand(commandId) || !isCommandEnabled(commandId, source))
        return false;
    // For a sort command, isCommandEnabled has already required the views and a shown column, and
    // the dereferences here rely on that.
    if (isSortCommand(commandId)) {
        m_views->SortByColumn(*sortColumnOf(commandId));
        return true;
    }
    switch (commandId) {
    case kCmdCheckForUpdate:
        onCheckForUpdate();
        return true;
    case kCmdConnectToAnotherDevice:
        onConnectToAnotherDevice();
        return true;
    case kCmdNewPcFaxFile:
        onNewPcFaxFile();
        return true;
    case kCmdOpenPcFaxFile:
        onOpenPcFaxFile();
        return true;
    case kCmdSaveAll:
        onSaveAll();
        return true;
    case kCmdSavePrinter:
        onSavePrinter();
        return true;
    case kCmdSavePcFax:
        onSavePcFax();
        return true;
    case kCmdSavePcFaxAs:
        onSavePcFaxAs();
        return true;
    case kCmdEnvironmentalSettings:
        onEnvironmentalSettings();
        return true;
    case kCmdImport:
        onImport();
        return true;
    case kCmdExport:
        onExport();
        return true;
    case kCmdBackup:
        onBackup();
        return true;
    case kCmdRestore:
        onRestore();
        return true;
    case kCmdCustomizeView:
        onCustomizeView();
        return true;
    case kCmdDistribute:
        onDistribute();
        return true;
    case kCmdShowChanges:
        onShowChanges();
        return true;
    case kCmdDeviceHistory:
        onDeviceHistory();
        return true;
    case kCmdNewFaxEntry:
    case kCmdNewFaxGroup:
    case kCmdNewEmailEntry:
    case kCmdNewEmailGroup:
    case kCmdNewPcFaxEntry:
    case kCmdNewPcFaxGroup:
        onNewRecord(newRecordKind(commandId));
        return true;
    case kCmdEdit:
        onEdit();
        return true;
    case kCmdNewServer:
        onNewRecord(BookKind::Server);
        return true;
    case kCmdEmailMessageSettings:
        onEmailMessageSettings();
        return true;
    case kCmdUndo:
        onUndo();
        return true;
    case kCmdRedo:
        onRedo();
        return true;
    case kCmdCopy:
        onCopy();
        return true;
    case kCmdPaste:
        onPaste();
        return true;
    case kCmdDelete:
        onDelete();
        return true;
    case kCmdSelectAll:
        m_views->SelectAllRows();
        return true;
    case kCmdSearch:
        m_views->OpenSearch();
        return true;
    default:
        break;
    }
    // An enabled id that has no case above and lies outside the membership range is not run and
    // answers false.
    if (commandId < kCmdFirstMembership || commandId > kCmdLastMembership)
        return false;
    // The offset from the first membership id picks the group, so kCmdFirstMembership + 2 asks
    // membershipGroupKey(2). A zero key does nothing, yet the command still counts as run.
    if (const ListItemKey groupKey = membershipGroupKey(commandId - kCmdFirstMembership)) {
        QList<quint16> entryIds;
        for (const ListItemKey key : m_views->SelectedKeys())
            entryIds.append(listItemId(key));
        addToGroup(entryIds, groupKey);
    }
    return true;
}

bool CAddressEditorDoc::isCommandEnabled(int commandId, const CommandSource& source) const
{
    // The window's own commands (bars, help, panes, exit) are always there, even while the
    // device is being read or written.
    if (isFrameCommand(commandId))
        return true;
    // While device work runs, every command except the window's own is disabled, whatever the
    // rules below would say.
    if (m_deviceWorkRunning)
        return false;
    if (isSortCommand(commandId))
        return m_views && m_views->IsColumnShown(*sortColumnOf(commandId));
    switch (commandId) {
    case kCmdSelectAll:
    case kCmdSearch:
        return m_views && m_views->ShownRowCount() > 0;
    case kCmdCheckForUpdate:
        // Only Offline disables this command, so the None connection type also passes.
        return m_connection.destType != ConnectionType::Offline;
    case kCmdConnectToAnotherDevice:
    case kCmdNewPcFaxFile:
    case kCmdOpenPcFaxFile:
    case kCmdSaveAll:
    case kCmdSavePcFax:
    case kCmdSavePcFaxAs:
    case kCmdEnvironmentalSettings:
    case kCmdCustomizeView:
    case kCmdNewPcFaxMenu:
    case kCmdImport:
    case kCmdExport:
        return true;
    case kCmdNewPcFaxEntry:
    case kCmdNewPcFaxGroup:
        return true;
    case kCmdSavePrinter:
    case kCmdNewPrinterMenu:
    case kCmdNewFaxEntry:
    case kCmdNewFaxGroup:
    case kCmdNewEmailEntry:
    case kCmdNewEmailGroup:
    case kCmdNewServer:
    case kCmdEmailMessageSettings:
    case kCmdBackup:
    case kCmdRestore:
        // These commands depend only on whether the device is online.
        return m_deviceOnline;
    case kCmdEdit: {
        if (!m_views || !m_views->IsListActive())
            return false;
        const QList<ListItemKey> selection = m_views->SelectedKeys();
        // Edit works on exactly one selected row, and only when that row's record has an editor.
        return selection.size() == 1 && isEditable(selection.first());
    }
    case kCmdShowChanges:
    case kCmdDeviceHistory:
        // Both commands also need the exchange to hold a device image.
        return m_deviceOnline && m_exchange->hasDeviceImage();
    case kCmdDistribute:
        // A distribution replaces each device's whole book, so there must be a book read from a
        // device and still shown: never the empty stand-in of an offline window or a failed read.
        return m_printerLoaded;
    case kCmdUndo:
        return m_history->CanUndo();
    case kCmdRedo:
        return m_history->CanRedo();
    case kCmdCopy:
        return canCopy(source.origin);
    case kCmdPaste:
        return canPaste(source);
    case kCmdDelete:
        // Delete needs the list to be active with at least one row selected.
        return m_views && m_views->IsListActive() && !m_views->SelectedKeys().isEmpty();
    default:
        if (commandId >= kCmdFirstMembership && commandId <= kCmdLastMembership)
            return membershipGroupKey(commandId - kCmdFirstMembership) != 0;
        // The commands the document does not carry out yet stay greyed rather than do nothing.
        return false;
    }
}

bool CAddressEditorDoc::applyEdit(const EditSteps& steps)
{
    if (m_deviceWorkRunning)
        return false;
    // before receives the state the commit replaced, so the views can refresh only the rows that
    // differ.
    CAdrData before;
    {
        // The inner block destroys the transaction before the marks are set and the views refresh.
        // isOpen, the steps and Commit short-circuit, so a transaction that did not open runs no
        // step, and a refused step is never committed.
        CAdrHistory::Transaction change(*m_history);
        if (!change.isOpen() || !steps.applyTo(*m_history) || !change.Commit(&before))
            return false;
    }
    noteRecordedChange(before, steps.touchesPrinterBook(), steps.touchesPcFaxBook());
    return true;
}

void CAddressEditorDoc::noteRecordedChange(const CAdrData& before, bool printerBook, bool pcFaxBook)
{
    // The marks are only ever set here, so a change that touches neither book leaves both marks as
    // they were.
    if (printerBook)
        m_printerModified = true;
    if (pcFaxBook)
        m_pcFaxModified = true;
    if (m_views)
        m_views->RefreshChanged(*m_history->GetCurrent(), before);
}

bool CAddressEditorDoc::takesIdsFromLargest(BookKind kind) const
{
    return kind != BookKind::PcFax && kind != BookKind::PcFaxGroup
           && m_userInfo.GetConfig().newIdsFromLargest();
}

void CAddressEditorDoc::onUndo()
{
    if (m_deviceWorkRunning || !m_history->CanUndo())
        return;
    // The views are refilled in full, not refreshed by difference as they are after an edit.
    m_history->Undo();
    refill();
}

void CAddressEditorDoc::onRedo()
{
    if (m_deviceWorkRunning || !m_history->CanRedo())
        return;
    m_history->Redo();
    refill();
}

int CAddressEditorDoc::getChangedMark(BookKind kind, quint16 id) const
{
    const CAdrData* state = m_history->GetCurrent();
    // Without any recorded state, every record reads 0.
    return state ? state->changedMarkOf(kind, id) : 0;
}

bool CAddressEditorDoc::canClose()
{
    // The window never closes while device work runs.
    if (m_deviceWorkRunning)
        return false;
    // With neither book modified, the window closes without asking.
    if (!m_pcFaxModified && !m_printerModified)
        return true;
    switch (ShowMessageBox(loadString(IDS_CONFIRM_SAVE_CHANGES), MessageButtons::YesNoCancel,
                           MessageIcon::Question)) {
    case MessageAnswer::Cancel:
        return false;
    case MessageAnswer::No:
        return true;
    default:
        break;
    }
    // Save All asks for a file name when none is given and also writes the printer's pending
    // changes, so that Yes never throws edits away. A save that failed keeps the window open;
    // the user can still close with No.
    const ResultCode result = onSaveAll();
    // Cancelled counts the same as Ok here, so a Save All that answers Cancelled still lets the
    // window close.
    return result == ResultCode::Ok || result == ResultCode::Cancelled;
}

void CAddressEditorDoc::storeSettings()
{
    m_userInfo.SetColumnData(m_columnLayout->save());
    m_userInfo.SetLastFileName(m_pcFaxFileName);
}

void CAddressEditorDoc::onCustomizeView()
{
    // The dialog opens on the columns as the user last arranged them in the list's header.
    if (m_views)
        m_views->CaptureHeaderLayout();
    // The dialog edits a copy of the choice, and the layout changes only when the dialog answers
    // true.
    ColumnChoice choice = m_columnLayout->choice();
    if (!m_ui.runCustomizeViewDialog(choice))
        return;
    m_columnLayout->setDisplayedKeys(choice.displayed);
    // The list drops its sort column itself when that column is no longer shown.
    if (m_views)
        m_views->ApplyColumns();
}

void CAddressEditorDoc::reportDeviceError(ResultCode code)
{
    // Every branch that reaches the message box at the end sets message first; Cancelled shows
    // nothing.
    StringId message;
    switch (code) {
    case ResultCode::Cancelled:
        return;
    case ResultCode::ScannerInUse:
        message = IDS_SCANNER_IN_USE;
        break;
    case ResultCode::BookInUse:
        message = IDS_BOOK_IN_USE;
        break;
    case ResultCode::DataCorrupt:
        message = IDS_DATA_CORRUPT;
        break;
    case ResultCode::FaxDelayed:
        message = IDS_DELAYED_START_NOT_SAVED;
        break;
    case ResultCode::PanelLocked:
        message = IDS_PANEL_LOCKED;
        break;
    case ResultCode::ForeignListener:
        message = IDS_FOREIGN_LISTENER;
        break;
    case ResultCode::BookChanged:
        message = IDS_BOOK_CHANGED_ON_DEVICE;
        break;
    case ResultCode::SnapshotFailed:
        // The message names the write journal's snapshot folder.
        ShowMessageBox(
            formatResource(loadString(IDS_SNAPSHOT_FAILED), {m_writeJournal->snapshots().folder()}));
        return;
    default:
        // Any other code is reported only while the device is online; when offline, it is silent.
        if (!m_deviceOnline)
            return;
        message = IDS_UNABLE_TO_CONNECT;
        break;
    }
    ShowMessageBox(loadString(message));
}

ResultCode CAddressEditorDoc::runOnDevice(StringId activity, const std::function<ResultCode()>& exchangeCall)
{
    // result stays Cancelled if the UI returns without running the call.
    ResultCode result = ResultCode::Cancelled;
    m_deviceWorkRunning = true;
    // The lambda captures result and the call by reference, so runDeviceWork must finish with it
    // before it returns. The busy flag is cleared only after that.
    m_ui.runDeviceWork(loadString(activity), [&] { result = exchangeCall(); });
    m_deviceWorkRunning = false;
    return result;
}

bool CAddressEditorDoc::recordChange(const std::function<bool()>& steps, CAdrData* before)
{
    CAdrHistory::Transaction change(*m_history);
    // The conditions short-circuit: no step runs when the transaction cannot open, and nothing is
    // committed when a step fails.
    return change.isOpen() && steps() && change.Commit(before);
}

bool CAddressEditorDoc::loadSections(const CAdrData& source, quint16 sections, ReplaceMode mode)
{
    // ClearChanged is handled by SyncSections, and every other mode replaces the sections through
    // ClearAndReplaceSections with that mode.
    if (mode == ReplaceMode::ClearChanged)
        return m_history->SyncSections(&source, sections);
    return m_history->ClearAndReplaceSections(&source, sections, mode);
}

void CAddressEditorDoc::copyCurrent(CAdrData& target) const
{
    m_history->CopyCurrentTo(&target);
}

void CAddressEditorDoc::readScannerAccount()
{
    // When no upkeep is set, the scanner account is neither read nor written.
    if (m_upkeep)
        m_upkeep->ReadScanAccountFile(*m_history, *m_scanAccount);
}

void CAddressEditorDoc::writeScannerAccount()
{
    if (m_upkeep)
        m_upkeep->WriteScanAccountFile(*m_scanAccount);
}

void CAddressEditorDoc::updateConnectionState()
{
    // This helper and refill do nothing before the views exist.
    if (m_views)
        m_views->UpdateConnectionState();
}

void CAddressEditorDoc::refill()
{
    if (m_views)
        m_views->Fill();
}
