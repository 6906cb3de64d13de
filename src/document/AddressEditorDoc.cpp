#include "document/AddressEditorDoc.h"

#include "app/MessageBox.h"
#include "app/UserInfo.h"
#include "document/CommandIds.h"
#include "document/DocumentUi.h"
#include "document/DocumentViews.h"
#include "document/ScanFolderUpkeep.h"
#include "resources/StringTable.h"

CAddressEditorDoc::CAddressEditorDoc(CUserInfo& settings, IDocumentUi& documentUi,
                                     const StartUpRequest& request)
    : userInfo(settings), ui(documentUi), startUp(request), exchange(request.languageId, &documentUi)
{
    history.SetSharingPrompt(&ui);
}

CAddressEditorDoc::~CAddressEditorDoc() = default;

bool CAddressEditorDoc::RunCommand(int commandId)
{
    switch (commandId) {
    case kCmdCheckForUpdate:
        OnCheckForUpdate();
        return true;
    case kCmdConnectToAnotherDevice:
        OnConnectToAnotherDevice();
        return true;
    case kCmdNewPcFaxFile:
        OnNewPcFaxFile();
        return true;
    case kCmdOpenPcFaxFile:
        OnOpenPcFaxFile();
        return true;
    case kCmdSaveAll:
        OnSaveAll();
        return true;
    case kCmdSavePrinter:
        OnSavePrinter();
        return true;
    case kCmdSavePcFax:
        OnSavePcFax();
        return true;
    case kCmdSavePcFaxAs:
        OnSavePcFaxAs();
        return true;
    case kCmdEnvironmentalSettings:
        OnEnvironmentalSettings();
        return true;
    default:
        return false;
    }
}

bool CAddressEditorDoc::IsCommandEnabled(int commandId) const
{
    switch (commandId) {
    case kCmdCheckForUpdate:
        return connection.destType != 2;
    case kCmdSavePrinter:
        return deviceOnline != 0;
    default:
        return true;
    }
}

int CAddressEditorDoc::GetChangedMark(int kind, quint16 id) const
{
    const CAdrData* state = history.GetCurrent();
    if (!state)
        return 0;
    const auto markOf = [id](const auto& map) {
        const auto* item = map.Lookup(id);
        return item ? item->GetChanged() : 0;
    };
    switch (kind) {
    case 0:
        return markOf(state->FaxEntries());
    case 1:
        return markOf(state->MailEntries());
    case 2:
        return markOf(state->ServerEntries());
    case 3:
        return markOf(state->PcFaxEntries());
    case 4:
        return markOf(state->FaxGroups());
    case 5:
        return markOf(state->MailGroups());
    case 6:
        return markOf(state->PcFaxGroups());
    default:
        return 0;
    }
}

bool CAddressEditorDoc::CanClose()
{
    if (pcFaxModified == 0 && printerModified == 0)
        return true;
    switch (ShowMessageBox(LoadString(IDS_CONFIRM_SAVE_CHANGES), MessageButtons::YesNoCancel,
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
    const quint16 result = OnSaveAll();
    return result == kResultOk || result == kResultCancelled;
}

void CAddressEditorDoc::StoreSettings()
{
    userInfo.SetColumnData(columnData);
    userInfo.SetLastFileName(pcFaxFileName);
}

void CAddressEditorDoc::ReportDeviceError(quint16 code)
{
    StringId message;
    switch (code) {
    case kResultCancelled:
        return;
    case kResultScannerInUse:
        message = IDS_SCANNER_IN_USE;
        break;
    case kResultBookInUse:
        message = IDS_BOOK_IN_USE;
        break;
    case kResultDataCorrupt:
        message = IDS_DATA_CORRUPT;
        break;
    case kResultFaxDelayed:
        message = IDS_DELAYED_START_NOT_SAVED;
        break;
    case kResultPanelLocked:
        message = IDS_PANEL_LOCKED;
        break;
    default:
        if (deviceOnline == 0)
            return;
        message = IDS_UNABLE_TO_CONNECT;
        break;
    }
    ShowMessageBox(LoadString(message));
}

void CAddressEditorDoc::loadSections(const CAdrData& source, quint16 sections, int mode)
{
    if (mode == CAdrHistory::kReplaceClearChanged)
        history.SyncSections(&source, sections);
    else
        history.ClearAndReplaceSections(&source, sections, mode);
}

void CAddressEditorDoc::copyCurrent(CAdrData& target) const
{
    history.CopyCurrentTo(&target);
}

void CAddressEditorDoc::readScannerAccount()
{
    if (m_upkeep)
        m_upkeep->ReadScannerAccountFile(history);
}

void CAddressEditorDoc::writeScannerAccount()
{
    if (m_upkeep)
        m_upkeep->WriteScannerAccountFile(history);
}

void CAddressEditorDoc::updateConnectionState()
{
    if (m_views)
        m_views->UpdateConnectionState();
}

void CAddressEditorDoc::refill()
{
    if (m_views)
        m_views->Fill();
}
