// Writing the printer address book, the PC Fax address book file and the Environmental Settings.
#include "document/AddressEditorDoc.h"

#include "app/ConfigurationCommand.h"
#include "app/MessageBox.h"
#include "app/UserInfo.h"
#include "document/DocumentUi.h"
#include "document/ScanFolderUpkeep.h"
#include "exchange/AdrInputOutput.h"
#include "model/AdrHistory.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

namespace
{
// When the device answers FaxDelayed, only these two sections are loaded back as saved, instead of
// the whole kSectionPrinter.
constexpr quint16 kSectionsMailAndServers = kSectionMail | kSectionServers;

// Ok and FaxDelayed both mean the device took the write. Every other code, Cancelled included,
// counts as nothing written.
bool isWritten(ResultCode printerResult)
{
    return printerResult == ResultCode::Ok || printerResult == ResultCode::FaxDelayed;
}

// Which sections Save All records as saved, by the results of the PC Fax and the printer save.
quint16 savedSections(ResultCode pcFaxResult, ResultCode printerResult)
{
    // For example, a PC Fax result of Ok with a printer result of FaxDelayed gives kSectionPcFax
    // plus mail and servers. A Cancelled PC Fax save with a failed printer write gives 0, and
    // onSaveAll then skips the reload.
    quint16 sections = pcFaxResult == ResultCode::Ok ? kSectionPcFax : 0;
    if (printerResult == ResultCode::Ok)
        sections |= kSectionPrinter;
    else if (printerResult == ResultCode::FaxDelayed)
        sections |= kSectionsMailAndServers;
    return sections;
}

// The result of a command made of two saves: the first failure, else a cancel, else success.
ResultCode combinedResult(ResultCode first, ResultCode second)
{
    // Failures are checked in argument order, and FaxDelayed counts as one here. With first =
    // Cancelled and second = FaxDelayed, FaxDelayed is returned. With Ok and Cancelled the loop
    // finds nothing, and Cancelled is returned.
    for (const ResultCode result : {first, second}) {
        if (result != ResultCode::Ok && result != ResultCode::Cancelled)
            return result;
    }
    return first == ResultCode::Cancelled || second == ResultCode::Cancelled ? ResultCode::Cancelled
                                                                             : ResultCode::Ok;
}
} // namespace

ResultCode CAddressEditorDoc::writePrinterBook(CAdrData& target)
{
    // Returns before the device or the online and loaded flags are touched.
    if (m_userInfo.GetConfig().deviceAccessOff())
        return ResultCode::Cancelled;
    // Marks the device online and the book loaded without writing anything, so callers take the
    // save as succeeded.
    if (m_userInfo.debugWithoutDevice()) {
        m_deviceOnline = true;
        m_printerLoaded = true;
        return ResultCode::Ok;
    }
    // Without an image of the device there is nothing to update against: the device is read
    // instead, which writes nothing and so leaves nothing to record.
    ResultCode result =
        m_exchange->hasDeviceImage()
            ? updateDeviceBook(target)
            : runOnDevice(IDS_BUSY_WRITING_DEVICE, [&] { return m_exchange->ReadPrinterBook(&target); });
    // resolveChangedDevice turns the refusal into a final result. FaxDelayed, like any other code
    // except Ok, returns at the next check, so only a plain Ok sets the two flags.
    if (result == ResultCode::BookChanged)
        result = resolveChangedDevice(target);
    if (result != ResultCode::Ok)
        return result;
    m_deviceOnline = true;
    m_printerLoaded = true;
    return ResultCode::Ok;
}

ResultCode CAddressEditorDoc::savePcFaxBook(CAdrData& target)
{
    // Without a file name there is nothing to update, so the Save As dialog asks for a path.
    if (m_pcFaxFileName.isEmpty())
        return runSaveAsDialog(target);
    return m_exchange->UpdatePcFaxFile(&target, m_pcFaxFileName);
}

ResultCode CAddressEditorDoc::runSaveAsDialog(CAdrData& target)
{
    FileDialogRequest request;
    request.filter = loadString(IDS_PCFAX_FILTER);
    request.defaultExtension = loadString(IDS_PCFAX_EXTENSION);
    request.confirmOverwrite = true;
    QString path;
    if (!m_ui.chooseSaveFile(request, path))
        return ResultCode::Cancelled;
    // The chosen path becomes the document's file only after a successful write, so a failed Save
    // As keeps the earlier name.
    const ResultCode result = m_exchange->WritePcFaxFile(&target, path);
    if (result == ResultCode::Ok)
        m_pcFaxFileName = path;
    return result;
}

ResultCode CAddressEditorDoc::savePcFaxCommand(bool alwaysAsk)
{
    CAdrData books;
    // The save works on a copy of the current state. Only on Ok is that copy loaded back as the
    // saved PC Fax book.
    copyCurrent(books);
    const ResultCode result = alwaysAsk ? runSaveAsDialog(books) : savePcFaxBook(books);
    if (result == ResultCode::Ok) {
        loadSavedPcFaxBook(books);
    } else if (result != ResultCode::Cancelled) {
        // A cancelled dialog or write is silent; any other failure gets the message.
        ShowMessageBox(loadString(IDS_CANNOT_WRITE_FILE));
    }
    return result;
}

ResultCode CAddressEditorDoc::onSavePcFax()
{
    return savePcFaxCommand(false);
}

ResultCode CAddressEditorDoc::onSavePcFaxAs()
{
    return savePcFaxCommand(true);
}

ResultCode CAddressEditorDoc::onSavePrinter()
{
    CAdrData books;
    copyCurrent(books);
    CAdrData before;
    // A second, untouched copy: the sharing upkeep compares it with books as the device write left
    // them.
    copyCurrent(before);
    const ResultCode result = writePrinterBook(books);
    if (!isWritten(result)) {
        reportDeviceError(result);
        return result;
    }
    // FaxDelayed leaves m_printerModified set and tells the user that the delayed part was not
    // saved.
    if (result == ResultCode::Ok)
        m_printerModified = false;
    else
        ShowMessageBox(loadString(IDS_DELAYED_START_NOT_SAVED));
    recordChange([&] {
        if (m_upkeep)
            m_upkeep->RunSharingUpkeep(*m_history, before, books, *m_scanAccount);
        const quint16 saved = result == ResultCode::FaxDelayed ? kSectionsMailAndServers : kSectionPrinter;
        return loadSections(books, saved, ReplaceMode::ClearChanged);
    });
    // Runs after the sections are recorded, so the scanner account is written from the updated
    // state.
    writeScannerAccount();
    updateConnectionState();
    refill();
    return result;
}

ResultCode CAddressEditorDoc::onSaveAll()
{
    // For a connection that is not a device, Save All is the same as Save PC Fax.
    if (!isDeviceConnection(m_connection.destType))
        return onSavePcFax();
    CAdrData books;
    copyCurrent(books);
    CAdrData before;
    copyCurrent(before);

    // Both saves work on the same copy, books: the printer write gets it as the PC Fax save left
    // it.
    const ResultCode pcFaxResult = savePcFaxBook(books);
    if (pcFaxResult == ResultCode::Ok)
        m_pcFaxModified = false;
    else if (pcFaxResult != ResultCode::Cancelled)
        ShowMessageBox(loadString(IDS_CANNOT_WRITE_FILE));

    const ResultCode printerResult = writePrinterBook(books);
    // Here every result other than Ok, FaxDelayed included, goes to reportDeviceError.
    if (printerResult == ResultCode::Ok)
        m_printerModified = false;
    else
        reportDeviceError(printerResult);

    const quint16 sections = savedSections(pcFaxResult, printerResult);
    // When neither save succeeded, the history, the scanner account and the views are left alone.
    if (sections != 0) {
        recordChange([&] {
            // The sharing upkeep runs only when the device took the write; a PC Fax save alone
            // does not start it.
            if (isWritten(printerResult) && m_upkeep)
                m_upkeep->RunSharingUpkeep(*m_history, before, books, *m_scanAccount);
            return loadSections(books, sections, ReplaceMode::ClearChanged);
        });
        writeScannerAccount();
        updateConnectionState();
        refill();
    }
    return combinedResult(pcFaxResult, printerResult);
}

void CAddressEditorDoc::onNewPcFaxFile()
{
    // The question is asked only when there are unsaved PC Fax changes; No keeps everything as it
    // is.
    if (m_pcFaxModified
        && ShowMessageBox(loadString(IDS_CONFIRM_NEW_PCFAX_FILE), MessageButtons::YesNo) == MessageAnswer::No)
        return;
    // With the file name cleared, the next Save PC Fax goes through the Save As dialog.
    m_pcFaxFileName.clear();
    CAdrData books;
    copyCurrent(books);
    // Only the PC Fax kinds are removed from the copy, and loadSavedPcFaxBook loads back only
    // kSectionPcFax.
    books.Clear(kKindPcFax | kKindPcFaxGroup);
    loadSavedPcFaxBook(books);
}

void CAddressEditorDoc::onOpenPcFaxFile()
{
    if (m_pcFaxModified
        && ShowMessageBox(loadString(IDS_CONFIRM_OPEN_PCFAX_FILE), MessageButtons::YesNo)
               == MessageAnswer::No)
        return;
    CAdrData books;
    copyCurrent(books);
    FileDialogRequest request;
    request.filter = loadString(IDS_PCFAX_FILTER);
    request.defaultExtension = loadString(IDS_PCFAX_EXTENSION);
    request.mustExist = true;
    QString path;
    if (!m_ui.chooseOpenFile(request, path))
        return;
    const ResultCode result = m_exchange->OpenPcFaxFile(&books, path, false);
    // A cancel from the exchange leaves the file name and the books unchanged.
    if (result == ResultCode::Cancelled)
        return;
    if (result != ResultCode::Ok) {
        ShowMessageBox(loadString(IDS_CANNOT_READ_FILE));
        return;
    }
    m_pcFaxFileName = path;
    loadSavedPcFaxBook(books);
}

void CAddressEditorDoc::loadSavedPcFaxBook(const CAdrData& books)
{
    // Cleared before recording, so the loaded book counts as saved.
    m_pcFaxModified = false;
    recordChange([&] { return loadSections(books, kSectionPcFax, ReplaceMode::ClearChanged); });
    refill();
}

void CAddressEditorDoc::onEnvironmentalSettings()
{
    const bool changed = runConfigurationCommand(
        m_userInfo, [this](ConfigurationChoice& choice) { return m_ui.runConfigurationDialog(choice); });
    // The settings decide how ids are handed out and shown; the views follow them.
    if (changed)
        refill();
}
