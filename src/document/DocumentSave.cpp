// Writing the printer address book, the PC Fax address book file and the Environmental Settings.
#include "document/AddressEditorDoc.h"

#include "app/ConfigurationCommand.h"
#include "app/MessageBox.h"
#include "app/UserInfo.h"
#include "document/DocumentUi.h"
#include "document/ScanFolderUpkeep.h"
#include "resources/StringTable.h"

namespace
{
constexpr quint16 kSectionsMailAndServers = kSectionMail | kSectionServers;

bool isWritten(quint16 printerResult)
{
    return printerResult == kResultOk || printerResult == kResultFaxDelayed;
}

// Which sections Save All records as saved, by the results of the PC Fax and the printer save.
quint16 savedSections(quint16 pcFaxResult, quint16 printerResult)
{
    quint16 sections = pcFaxResult == kResultOk ? kSectionPcFax : 0;
    if (printerResult == kResultOk)
        sections |= kSectionPrinter;
    else if (printerResult == kResultFaxDelayed)
        sections |= kSectionsMailAndServers;
    return sections;
}

// The result of a command made of two saves: the first failure, else a cancel, else success.
quint16 combinedResult(quint16 first, quint16 second)
{
    for (const quint16 result : {first, second}) {
        if (result != kResultOk && result != kResultCancelled)
            return result;
    }
    return first == kResultCancelled || second == kResultCancelled ? kResultCancelled : kResultOk;
}
} // namespace

quint16 CAddressEditorDoc::writePrinterBook(CAdrData& target)
{
    if (userInfo.GetConfig().deviceAccess == 0)
        return kResultCancelled;
    if (userInfo.GetDebugFlag() & 1) {
        deviceOnline = 1;
        printerLoaded = 1;
        return kResultOk;
    }
    const quint16 result =
        exchange.HasDeviceImage() ? exchange.UpdatePrinterBook(&target) : exchange.ReadPrinterBook(&target);
    if (result != kResultOk)
        return result;
    deviceOnline = 1;
    printerLoaded = 1;
    return kResultOk;
}

quint16 CAddressEditorDoc::savePcFaxBook(CAdrData& target)
{
    if (pcFaxFileName.isEmpty())
        return runSaveAsDialog(target);
    return exchange.UpdatePcFaxFile(&target, pcFaxFileName);
}

quint16 CAddressEditorDoc::runSaveAsDialog(CAdrData& target)
{
    FileDialogRequest request;
    request.filter = LoadString(IDS_PCFAX_FILTER);
    request.defaultExtension = LoadString(IDS_PCFAX_EXTENSION);
    request.confirmOverwrite = true;
    QString path;
    if (!ui.ChooseSaveFile(request, path))
        return kResultCancelled;
    const quint16 result = exchange.WritePcFaxFile(&target, path);
    if (result == kResultOk)
        pcFaxFileName = path;
    return result;
}

quint16 CAddressEditorDoc::savePcFaxCommand(bool alwaysAsk)
{
    CAdrData books;
    copyCurrent(books);
    const quint16 result = alwaysAsk ? runSaveAsDialog(books) : savePcFaxBook(books);
    if (result == kResultOk) {
        loadSavedPcFaxBook(books);
    } else if (result != kResultCancelled) {
        ShowMessageBox(LoadString(IDS_CANNOT_WRITE_FILE));
    }
    return result;
}

quint16 CAddressEditorDoc::OnSavePcFax()
{
    return savePcFaxCommand(false);
}

quint16 CAddressEditorDoc::OnSavePcFaxAs()
{
    return savePcFaxCommand(true);
}

quint16 CAddressEditorDoc::OnSavePrinter()
{
    CAdrData books;
    copyCurrent(books);
    CAdrData before;
    copyCurrent(before);
    const quint16 result = writePrinterBook(books);
    if (!isWritten(result)) {
        ReportDeviceError(result);
        return result;
    }
    history.Begin();
    if (result == kResultOk)
        printerModified = 0;
    if (m_upkeep)
        m_upkeep->RunSharingUpkeep(history, before);
    if (result == kResultFaxDelayed) {
        ShowMessageBox(LoadString(IDS_DELAYED_START_NOT_SAVED));
        loadSections(books, kSectionsMailAndServers, CAdrHistory::kReplaceClearChanged);
    } else {
        loadSections(books, kSectionPrinter, CAdrHistory::kReplaceClearChanged);
    }
    history.Commit();
    writeScannerAccount();
    updateConnectionState();
    refill();
    return result;
}

quint16 CAddressEditorDoc::OnSaveAll()
{
    if (connection.destType == 2 || connection.destType == -1)
        return OnSavePcFax();
    CAdrData books;
    copyCurrent(books);
    CAdrData before;
    copyCurrent(before);

    const quint16 pcFaxResult = savePcFaxBook(books);
    if (pcFaxResult == kResultOk)
        pcFaxModified = 0;
    else if (pcFaxResult != kResultCancelled)
        ShowMessageBox(LoadString(IDS_CANNOT_WRITE_FILE));

    const quint16 printerResult = writePrinterBook(books);
    if (printerResult == kResultOk)
        printerModified = 0;
    else
        ReportDeviceError(printerResult);

    const quint16 sections = savedSections(pcFaxResult, printerResult);
    if (sections != 0) {
        history.Begin();
        if (isWritten(printerResult) && m_upkeep)
            m_upkeep->RunSharingUpkeep(history, before);
        loadSections(books, sections, CAdrHistory::kReplaceClearChanged);
        history.Commit();
        writeScannerAccount();
        updateConnectionState();
        refill();
    }
    return combinedResult(pcFaxResult, printerResult);
}

void CAddressEditorDoc::OnNewPcFaxFile()
{
    if (pcFaxModified == 1
        && ShowMessageBox(LoadString(IDS_CONFIRM_NEW_PCFAX_FILE), MessageButtons::YesNo) == MessageAnswer::No)
        return;
    pcFaxFileName.clear();
    CAdrData books;
    copyCurrent(books);
    books.Clear(kKindPcFax | kKindPcFaxGroup);
    loadSavedPcFaxBook(books);
}

void CAddressEditorDoc::OnOpenPcFaxFile()
{
    if (pcFaxModified == 1
        && ShowMessageBox(LoadString(IDS_CONFIRM_OPEN_PCFAX_FILE), MessageButtons::YesNo)
               == MessageAnswer::No)
        return;
    CAdrData books;
    copyCurrent(books);
    FileDialogRequest request;
    request.filter = LoadString(IDS_PCFAX_FILTER);
    request.defaultExtension = LoadString(IDS_PCFAX_EXTENSION);
    request.mustExist = true;
    QString path;
    if (!ui.ChooseOpenFile(request, path))
        return;
    const quint16 result = exchange.OpenPcFaxFile(&books, path, false);
    if (result == kResultCancelled)
        return;
    if (result != kResultOk) {
        ShowMessageBox(LoadString(IDS_CANNOT_READ_FILE));
        return;
    }
    pcFaxFileName = path;
    loadSavedPcFaxBook(books);
}

void CAddressEditorDoc::loadSavedPcFaxBook(const CAdrData& books)
{
    pcFaxModified = 0;
    history.Begin();
    loadSections(books, kSectionPcFax, CAdrHistory::kReplaceClearChanged);
    history.Commit();
    refill();
}

void CAddressEditorDoc::OnEnvironmentalSettings()
{
    RunConfigurationCommand(
        userInfo, [this](ConfigurationChoice& choice) { return ui.RunConfigurationDialog(choice); });
}
