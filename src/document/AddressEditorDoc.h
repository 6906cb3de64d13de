#pragma once

#include "exchange/AdrInputOutput.h"
#include "model/AdrHistory.h"

#include <QByteArray>
#include <QString>

class CUserInfo;
class IDocumentUi;
class IDocumentViews;
class IScanFolderUpkeep;

// What the program was started with: the connection and the PC Fax file of the command line.
struct StartUpRequest
{
    int connectionType = -1; // -1 none, 0 USB, 1 network
    QString address;
    QString pcFaxFile;
    quint32 languageId = 1033;
};

// The one document of the program. It owns the edit history holding both address books, the
// exchange with the device and the PC Fax file, the device connection and the modified marks,
// and carries out the File commands: start-up and connection, reading and writing the printer
// address book, the PC Fax file, and the close prompt. Every question goes through the UI
// interface; the views hear of changes through their interface.
class CAddressEditorDoc
{
public:
    // Results the document adds to the exchange's.
    static constexpr quint16 kResultDeviceAccessOff = 9; // the printer address book is switched off
    static constexpr quint16 kResultRetry = 16;          // a device failure while retrying

    CAddressEditorDoc(CUserInfo& settings, IDocumentUi& ui, const StartUpRequest& request);
    virtual ~CAddressEditorDoc();
    CAddressEditorDoc(const CAddressEditorDoc&) = delete;
    CAddressEditorDoc& operator=(const CAddressEditorDoc&) = delete;

    // The views of the main window, once it exists; null before.
    void SetViews(IDocumentViews* views) { m_views = views; }
    void SetScanFolderUpkeep(IScanFolderUpkeep* upkeep) { m_upkeep = upkeep; }

    // Chooses the connection, reads the device and the PC Fax file and loads both into the
    // history. False when the user cancelled the connection: the program then ends with exit
    // code 1 before any window is shown.
    bool StartUp();

    // The File commands.
    void OnCheckForUpdate();
    void OnConnectToAnotherDevice();
    void OnNewPcFaxFile();
    void OnOpenPcFaxFile();
    // The saves answer their result: 0 saved, 10 cancelled, anything else failed (and reported).
    quint16 OnSaveAll();
    quint16 OnSavePrinter();
    quint16 OnSavePcFax();
    quint16 OnSavePcFaxAs();
    void OnEnvironmentalSettings();
    // Runs a command by its id; false for an id the document does not own.
    bool RunCommand(int commandId);
    bool IsCommandEnabled(int commandId) const;

    // Asked before the window closes: true when it may close.
    bool CanClose();
    // Stores what the next run starts with (the PC Fax file in use and the list's columns).
    void StoreSettings();

    // The device error report of a failed device exchange.
    void ReportDeviceError(quint16 code);

    // What the views read.
    const CAdrHistory& History() const { return history; }
    CAdrHistory& History() { return history; }
    CAdrInputOutput& Exchange() { return exchange; }
    bool IsPcFaxModified() const { return pcFaxModified != 0; }
    bool IsPrinterModified() const { return printerModified != 0; }
    bool IsDeviceOnline() const { return deviceOnline != 0; }
    bool IsPrinterLoaded() const { return printerLoaded != 0; }
    QString PcFaxFileName() const { return pcFaxFileName; }
    int DestType() const { return connection.destType; }
    QString DeviceUri() const { return connection.deviceUri; }
    // The change mark of a record of the current state: kind 0 fax entry, 1 e-mail entry, 2 server,
    // 3 PC Fax entry, 4 fax group, 5 e-mail group, 6 PC Fax group. 0 when there is none.
    int GetChangedMark(int kind, quint16 id) const;
    QByteArray ColumnData() const { return columnData; }
    void SetColumnData(const QByteArray& data) { columnData = data; }

    // Marks set by the editing commands.
    void SetPcFaxModified() { pcFaxModified = 1; }
    void SetPrinterModified() { printerModified = 1; }

private:
    // How the device is reached; Connect keeps a copy to put back when the user cancels.
    struct ConnectionRecord
    {
        int destType = -1;
        QString deviceUri;
        int conTypeSave = 1;
        int retryMode = 0;
        QString previousUri;
        int previousType = -1;
    };

    quint16 connect(CAdrData& target, bool ask);
    quint16 read(CAdrData& target);
    quint16 writePrinterBook(CAdrData& target);
    quint16 savePcFaxBook(CAdrData& target);
    quint16 runSaveAsDialog(CAdrData& target);
    quint16 savePcFaxCommand(bool alwaysAsk);
    void restoreConnection(const ConnectionRecord& kept);
    void storeConnection();
    void reportReadFailure(quint16 code);
    // Loads the sections of source into the open change: mode 0 keeps the change marks, mode 1
    // marks what differs from the current state, mode 2 is a synchronisation (marks cleared).
    void loadSections(const CAdrData& source, quint16 sections, int mode);
    // Records the PC Fax book of books as the one saved in (or read from) the file.
    void loadSavedPcFaxBook(const CAdrData& books);
    // A copy of the current state (empty when the history holds none).
    void copyCurrent(CAdrData& target) const;
    void readScannerAccount();
    void writeScannerAccount();
    void updateConnectionState();
    void refill();

    CUserInfo& userInfo;
    IDocumentUi& ui;
    StartUpRequest startUp;
    QByteArray columnData;
    CAdrInputOutput exchange;
    CAdrHistory history;
    int pcFaxModified = 0;
    int printerModified = 0;
    int deviceOnline = 0;
    int printerLoaded = 0;
    QString pcFaxFileName;
    ConnectionRecord connection;
    IDocumentViews* m_views = nullptr;
    IScanFolderUpkeep* m_upkeep = nullptr;
};
