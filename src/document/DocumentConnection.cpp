// Start-up, the device connection and reading the printer address book.
#include "document/AddressEditorDoc.h"

#include "app/MessageBox.h"
#include "app/UserInfo.h"
#include "document/DocumentUi.h"
#include "resources/StringTable.h"

namespace
{
constexpr int kUsb = 0;
constexpr int kNetwork = 1;
constexpr int kOffline = 2;

bool isDeviceConnection(int destType)
{
    return destType == kUsb || destType == kNetwork;
}
} // namespace

bool CAddressEditorDoc::StartUp()
{
    columnData = userInfo.GetColumnData();
    pcFaxFileName = startUp.pcFaxFile.isEmpty() ? userInfo.GetLastFileName() : startUp.pcFaxFile;

    bool ask = false;
    if (startUp.connectionType == kUsb || startUp.connectionType == kNetwork) {
        connection.destType = startUp.connectionType;
        connection.deviceUri = startUp.address;
    } else {
        connection.destType = userInfo.GetDestType();
        connection.deviceUri = userInfo.GetDeviceUri();
        ask = connection.destType == -1 || userInfo.GetConTypeSave() == 0;
    }
    connection.conTypeSave = userInfo.GetConTypeSave();
    connection.retryMode = 1;
    connection.previousUri.clear();
    connection.previousType = -1;

    CAdrData books;
    const quint16 connected = connect(books, ask);
    if (connected == kResultCancelled)
        return false;
    connection.retryMode = 0;

    exchange.OpenPcFaxFile(&books, pcFaxFileName, true);

    history.Begin();
    if (connected == kResultOk) {
        readScannerAccount();
        history.RenumberShareRecords(&books);
    }
    loadSections(books, kSectionAll, 0);
    history.Commit();
    return true;
}

quint16 CAddressEditorDoc::connect(CAdrData& target, bool ask)
{
    const ConnectionRecord kept = connection;
    connection.previousUri = connection.deviceUri;
    connection.previousType = connection.destType;
    quint16 lastRead = kResultOk;
    for (;;) {
        if (ask) {
            ConnectionChoice choice;
            choice.destType = connection.destType;
            choice.address = connection.deviceUri;
            choice.save = connection.conTypeSave != 0;
            if (!ui.RunConnectionDialog(choice)) {
                restoreConnection(kept);
                return kResultCancelled;
            }
            connection.destType = choice.destType;
            connection.deviceUri = choice.address;
            connection.conTypeSave = choice.save ? 1 : 0;
            connection.retryMode = 1;
        }
        if (!isDeviceConnection(connection.destType)) {
            if (connection.destType == kOffline) {
                if (connection.conTypeSave == 1)
                    storeConnection();
                else
                    userInfo.SetConTypeSave(0);
            }
            return lastRead;
        }
        // Read until it succeeds, fails for good, or the user gives up or picks another device.
        for (;;) {
            lastRead = read(target);
            if (lastRead == kResultCancelled) {
                restoreConnection(kept);
                return kResultCancelled;
            }
            if (lastRead != kResultRetry)
                return lastRead;
            const QString question = LoadString(IDS_NO_RESPONSE) + QLatin1Char('\n')
                                     + LoadString(IDS_RETRY_SAME_DEVICE) + QStringLiteral("\n\n")
                                     + LoadString(IDS_RETRY_NO_HINT);
            const MessageAnswer answer =
                ShowMessageBox(question, MessageButtons::YesNoCancel, MessageIcon::Warning);
            if (answer == MessageAnswer::Yes)
                continue;
            if (answer == MessageAnswer::No)
                break;
            restoreConnection(kept);
            return kResultCancelled;
        }
        ask = true;
    }
}

void CAddressEditorDoc::restoreConnection(const ConnectionRecord& kept)
{
    connection = kept;
    if (isDeviceConnection(connection.destType))
        exchange.SetDevice(connection.destType, connection.deviceUri);
}

void CAddressEditorDoc::storeConnection()
{
    userInfo.SetDestType(connection.destType);
    userInfo.SetDeviceUri(connection.deviceUri);
    userInfo.SetConTypeSave(1);
}

quint16 CAddressEditorDoc::read(CAdrData& target)
{
    const ConfigRecord config = userInfo.GetConfig();
    if (config.deviceAccess != 1)
        return kResultDeviceAccessOff;
    if (userInfo.GetDebugFlag() & 1) {
        deviceOnline = 1;
        printerLoaded = 1;
        return kResultOk;
    }
    exchange.SetDevice(connection.destType, connection.deviceUri);
    const quint16 result = exchange.ReadPrinterBook(&target);
    if (result == kResultOk) {
        if (connection.conTypeSave == 1)
            storeConnection();
        else
            userInfo.SetConTypeSave(0);
        printerLoaded = 1;
        deviceOnline = 1;
        updateConnectionState();
        return kResultOk;
    }
    if (result == kResultCancelled) {
        connection.deviceUri = connection.previousUri;
        connection.destType = connection.previousType;
        return kResultCancelled;
    }
    if (connection.retryMode == 1)
        return kResultRetry;
    reportReadFailure(result);
    deviceOnline = 0;
    updateConnectionState();
    return result;
}

void CAddressEditorDoc::reportReadFailure(quint16 code)
{
    switch (code) {
    case kResultDeviceNotReady: {
        ConfigRecord config = userInfo.GetConfig();
        if ((config.flags & ConfigRecord::kFlagNoConnectCaution) == 0 && ui.RunConnectCaution()) {
            config.flags |= ConfigRecord::kFlagNoConnectCaution;
            userInfo.SetConfig(config);
        }
        break;
    }
    case kResultScannerInUse:
        ShowMessageBox(LoadString(IDS_SCANNER_IN_USE));
        break;
    case kResultBookInUse:
        ShowMessageBox(LoadString(IDS_BOOK_IN_USE));
        break;
    case kResultDataCorrupt:
        ShowMessageBox(LoadString(IDS_DATA_CORRUPT));
        break;
    case kResultPanelLocked:
        ShowMessageBox(LoadString(IDS_PANEL_LOCKED));
        break;
    default:
        ShowMessageBox(QStringLiteral("%1 (%2)").arg(LoadString(IDS_DATA_CORRUPT)).arg(code));
        break;
    }
}

void CAddressEditorDoc::OnCheckForUpdate()
{
    if (printerModified == 1
        && ShowMessageBox(LoadString(IDS_CONFIRM_RETRIEVE), MessageButtons::YesNo) == MessageAnswer::No)
        return;
    CAdrData books;
    copyCurrent(books);
    const quint16 result = read(books);
    if (result != kResultOk) {
        ReportDeviceError(result);
        return;
    }
    history.Begin();
    readScannerAccount();
    history.RenumberShareRecords(&books);
    loadSections(books, kSectionPrinter, CAdrHistory::kReplaceClearChanged);
    printerModified = 0;
    history.Commit();
    refill();
}

void CAddressEditorDoc::OnConnectToAnotherDevice()
{
    if (printerModified == 1
        && ShowMessageBox(LoadString(IDS_CONFIRM_RETRIEVE), MessageButtons::YesNo) == MessageAnswer::No)
        return;
    CAdrData books;
    copyCurrent(books);
    const quint16 result = connect(books, true);
    if (result != kResultOk) {
        ReportDeviceError(result);
        return;
    }
    history.Reset();
    history.Begin();
    if (connection.destType == kOffline) {
        CAdrData pcFaxBook;
        exchange.OpenPcFaxFile(&pcFaxBook, pcFaxFileName, true);
        loadSections(pcFaxBook, kSectionPcFax, CAdrHistory::kReplaceClearChanged);
        pcFaxModified = 0;
        printerModified = 0;
        deviceOnline = 0;
    } else {
        readScannerAccount();
        history.RenumberShareRecords(&books);
        loadSections(books, kSectionAll, CAdrHistory::kReplaceClearChanged);
        printerModified = 0;
    }
    history.Commit();
    refill();
    updateConnectionState();
}
