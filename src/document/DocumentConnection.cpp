// Start-up, the device connection and reading the printer address book.
#include "document/AddressEditorDoc.h"

#include "app/MessageBox.h"
#include "app/UserInfo.h"
#include "document/ColumnLayout.h"
#include "document/DocumentUi.h"
#include "exchange/AdrInputOutput.h"
#include "model/AdrHistory.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

// Returns false only when the user cancels connecting. It returns true otherwise, even when the
// device could not be read, so the window opens with whatever books were loaded.
bool CAddressEditorDoc::StartUp()
{
    m_exchange->setHelpFile(m_startUp.helpFile);
    // A missing or unreadable column choice leaves the defaults, stored at once.
    if (!m_columnLayout->load(m_userInfo.GetColumnData()))
        m_userInfo.SetColumnData(m_columnLayout->save());
    m_pcFaxFileName = m_startUp.pcFaxFile.isEmpty() ? m_userInfo.GetLastFileName() : m_startUp.pcFaxFile;

    // A device given at start-up is used without the connection dialog. Otherwise the stored
    // choice is used, and the dialog opens when none is stored or the user did not ask for it to
    // be kept.
    bool ask = false;
    if (isDeviceConnection(m_startUp.connectionType)) {
        m_connection.destType = m_startUp.connectionType;
        m_connection.deviceUri = m_startUp.address;
    } else {
        m_connection.destType = connectionFromNumber(m_userInfo.GetDestType());
        m_connection.deviceUri = m_userInfo.GetDeviceUri();
        ask = m_connection.destType == ConnectionType::None || m_userInfo.GetConTypeSave() == 0;
    }
    m_connection.conTypeSave = m_userInfo.GetConTypeSave();
    // Retry mode lets a device that does not answer be retried instead of reported; it ends once
    // the start-up connection is settled.
    m_connection.retryMode = true;
    m_connection.previousUri.clear();
    m_connection.previousType = ConnectionType::None;

    CAdrData books;
    const ResultCode connected = connect(books, ask);
    if (connected == ResultCode::Cancelled)
        return false;
    m_connection.retryMode = false;

    // The PC Fax file is read into the same books whatever the device read gave.
    m_exchange->OpenPcFaxFile(&books, m_pcFaxFileName, true);

    recordChange([&] {
        // Runs whenever connect returned Ok, which includes picking Offline before any read was
        // tried.
        if (connected == ResultCode::Ok) {
            readScannerAccount();
            m_history->RenumberShareRecords(&books);
        }
        return loadSections(books, kSectionAll, ReplaceMode::KeepMarks);
    });
    return true;
}

ResultCode CAddressEditorDoc::connect(CAdrData& target, bool ask)
{
    // kept restores every connection field on cancel, while previousUri and previousType let read
    // fall back on its own to the address in use before this call.
    const ConnectionRecord kept = m_connection;
    m_connection.previousUri = m_connection.deviceUri;
    m_connection.previousType = m_connection.destType;
    // Stays Ok until a read is tried, so picking a non-device connection first returns Ok. After
    // the user stops retrying a silent device and then picks one, it returns DeviceRetry.
    ResultCode lastRead = ResultCode::Ok;
    for (;;) {
        if (ask) {
            ConnectionChoice choice;
            choice.destType = m_connection.destType;
            choice.address = m_connection.deviceUri;
            choice.save = m_connection.conTypeSave != 0;
            if (!m_ui.runConnectionDialog(choice)) {
                restoreConnection(kept);
                return ResultCode::Cancelled;
            }
            m_connection.destType = choice.destType;
            m_connection.deviceUri = choice.address;
            m_connection.conTypeSave = choice.save ? 1 : 0;
            m_connection.retryMode = true;
        }
        // Offline or None ends the loop without reading. Only Offline touches the stored choice:
        // it is stored when the dialog's save box was ticked, and otherwise the stored save flag
        // is cleared.
        if (!isDeviceConnection(m_connection.destType)) {
            if (m_connection.destType == ConnectionType::Offline) {
                if (m_connection.conTypeSave == 1)
                    storeConnection();
                else
                    m_userInfo.SetConTypeSave(0);
            }
            return lastRead;
        }
        // Read until it succeeds, fails for good, or the user gives up or picks another device.
        for (;;) {
            lastRead = read(target);
            if (lastRead == ResultCode::Cancelled) {
                restoreConnection(kept);
                return ResultCode::Cancelled;
            }
            // A success, or a failure that read has already reported, ends the call here.
            if (lastRead != ResultCode::DeviceRetry)
                return lastRead;
            // Yes retries the same address, No goes back to the connection dialog, and Cancel
            // gives up and restores the kept connection.
            const QString question = loadString(IDS_NO_RESPONSE) + QLatin1Char('\n')
                                     + loadString(IDS_RETRY_SAME_DEVICE) + QStringLiteral("\n\n")
                                     + loadString(IDS_RETRY_NO_HINT);
            const MessageAnswer answer =
                ShowMessageBox(question, MessageButtons::YesNoCancel, MessageIcon::Warning);
            if (answer == MessageAnswer::Yes)
                continue;
            if (answer == MessageAnswer::No)
                break;
            restoreConnection(kept);
            return ResultCode::Cancelled;
        }
        // After No, the dialog opens again, filled with the connection just tried.
        ask = true;
    }
}

// Points the exchange back at the kept device, since read may have pointed it at another address.
void CAddressEditorDoc::restoreConnection(const ConnectionRecord& kept)
{
    m_connection = kept;
    if (isDeviceConnection(m_connection.destType))
        m_exchange->SetDevice(m_connection.destType, m_connection.deviceUri);
}

void CAddressEditorDoc::storeConnection()
{
    m_userInfo.SetDestType(connectionNumber(m_connection.destType));
    m_userInfo.SetDeviceUri(m_connection.deviceUri);
    m_userInfo.SetConTypeSave(1);
}

ResultCode CAddressEditorDoc::read(CAdrData& target)
{
    const ConfigRecord config = m_userInfo.GetConfig();
    // With device access turned off in the settings, nothing is sent and nothing is reported here.
    if (!config.deviceAccessOn())
        return ResultCode::DeviceAccessOff;
    // Without a device, the document acts as online with a loaded book and leaves target as it
    // was.
    if (m_userInfo.debugWithoutDevice()) {
        m_deviceOnline = true;
        m_printerLoaded = true;
        return ResultCode::Ok;
    }
    const ConnectionType type = m_connection.destType;
    const QString address = m_connection.deviceUri;
    const ResultCode result = runOnDevice(IDS_BUSY_READING_DEVICE, [&] {
        m_exchange->SetDevice(type, address);
        return m_exchange->ReadPrinterBook(&target);
    });
    if (result == ResultCode::Ok) {
        // The connection is stored only after a successful read, so a choice that never answered
        // is not kept.
        if (m_connection.conTypeSave == 1)
            storeConnection();
        else
            m_userInfo.SetConTypeSave(0);
        m_printerLoaded = true;
        m_deviceOnline = true;
        updateConnectionState();
        return ResultCode::Ok;
    }
    // A cancelled read returns to the address and type that were in use before connect began.
    if (result == ResultCode::Cancelled) {
        m_connection.deviceUri = m_connection.previousUri;
        m_connection.destType = m_connection.previousType;
        return ResultCode::Cancelled;
    }
    // Trying the same address again reaches the same impostor: the user must hear why.
    if (m_connection.retryMode && result != ResultCode::ForeignListener)
        return ResultCode::DeviceRetry;
    // Reported once here, after which the device counts as offline.
    reportReadFailure(result);
    m_deviceOnline = false;
    updateConnectionState();
    return result;
}

void CAddressEditorDoc::reportReadFailure(ResultCode code)
{
    switch (code) {
    case ResultCode::DeviceNotReady: {
        ConfigRecord config = m_userInfo.GetConfig();
        // The caution is shown until the user asks for it to stop: a true answer from the dialog
        // sets the flag that silences it from then on.
        if (!config.connectCautionSilenced() && m_ui.runConnectCaution()) {
            config.flags |= ConfigRecord::kFlagNoConnectCaution;
            m_userInfo.SetConfig(config);
        }
        break;
    }
    case ResultCode::ScannerInUse:
        ShowMessageBox(loadString(IDS_SCANNER_IN_USE));
        break;
    case ResultCode::BookInUse:
        ShowMessageBox(loadString(IDS_BOOK_IN_USE));
        break;
    case ResultCode::DataCorrupt:
        ShowMessageBox(loadString(IDS_DATA_CORRUPT));
        break;
    case ResultCode::PanelLocked:
        ShowMessageBox(loadString(IDS_PANEL_LOCKED));
        break;
    case ResultCode::ForeignListener:
        ShowMessageBox(loadString(IDS_FOREIGN_LISTENER));
        break;
    default:
        // Any other code shows the data-corrupt text followed by the code's number in parentheses.
        ShowMessageBox(QStringLiteral("%1 (%2)").arg(loadString(IDS_DATA_CORRUPT)).arg(resultNumber(code)));
        break;
    }
}

void CAddressEditorDoc::onCheckForUpdate()
{
    // Reading again replaces unsaved printer edits, so the user confirms first.
    if (m_printerModified
        && ShowMessageBox(loadString(IDS_CONFIRM_RETRIEVE), MessageButtons::YesNo) == MessageAnswer::No)
        return;
    CAdrData books;
    // Starts from the current books, and only the printer sections are loaded back afterwards.
    copyCurrent(books);
    const ResultCode result = read(books);
    if (result != ResultCode::Ok) {
        // The book shown is no longer known to be the device's: it goes to no other device.
        if (result != ResultCode::Cancelled)
            m_printerLoaded = false;
        reportDeviceError(result);
        return;
    }
    recordChange([&] {
        readScannerAccount();
        m_history->RenumberShareRecords(&books);
        return loadSections(books, kSectionPrinter, ReplaceMode::ClearChanged);
    });
    // The printer book now matches the device, so it no longer counts as modified.
    m_printerModified = false;
    refill();
}

void CAddressEditorDoc::onConnectToAnotherDevice()
{
    if (m_printerModified
        && ShowMessageBox(loadString(IDS_CONFIRM_RETRIEVE), MessageButtons::YesNo) == MessageAnswer::No)
        return;
    CAdrData books;
    copyCurrent(books);
    // Always opens the connection dialog first, whatever was stored.
    const ResultCode result = connect(books, true);
    if (result != ResultCode::Ok) {
        reportDeviceError(result);
        return;
    }
    // The history is reset before another device's books are recorded.
    m_history->Reset();
    // Offline reloads only the PC Fax file and marks the printer book as neither online nor
    // loaded, so it goes to no device.
    if (m_connection.destType == ConnectionType::Offline) {
        CAdrData pcFaxBook;
        m_exchange->OpenPcFaxFile(&pcFaxBook, m_pcFaxFileName, true);
        recordChange([&] { return loadSections(pcFaxBook, kSectionPcFax, ReplaceMode::ClearChanged); });
        m_pcFaxModified = false;
        m_deviceOnline = false;
        m_printerLoaded = false;
    } else {
        recordChange([&] {
            readScannerAccount();
            m_history->RenumberShareRecords(&books);
            return loadSections(books, kSectionAll, ReplaceMode::ClearChanged);
        });
    }
    m_printerModified = false;
    refill();
    updateConnectionState();
}
