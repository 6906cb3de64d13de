#pragma once

#include "document/CommandIds.h"
#include "document/TreeNodeKind.h"
#include "exchange/ConnectionType.h"
#include "exchange/ExchangeResult.h"
#include "model/KindCodes.h"
#include "model/ListItemKey.h"
#include "resources/StringId.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// The document's parts are held through pointers so that its users (the views, the program,
// the tests) compile against the commands and the reading interface only, not against the
// exchange, the audit log and the history's records.
class AuditLog;
class CAdrData;
class CAdrHistory;
class CAdrInputOutput;
class ColumnLayout;
class CUserInfo;
class DeviceWriteJournal;
class EditSteps;
class IDocumentUi;
class IDocumentViews;
class IScanFolderUpkeep;
struct AbifDestination;
struct BookDifference;
struct ScanAccount;
enum class ReplaceMode;

// What the program was started with: the connection and the PC Fax file of the command line.
struct StartUpRequest
{
    ConnectionType connectionType = ConnectionType::None; // Usb or Network when named
    QString address;
    QString pcFaxFile;
    quint32 languageId = 1033;
    QString helpFile; // handed to the interface library for its own dialogs
};

// The one document of the program. It owns the edit history holding both address books, the
// exchange with the device and the PC Fax file, the device connection and the modified marks,
// and carries out the File and Edit commands: start-up and connection, reading and writing the
// printer address book, the PC Fax file, every change to the books, and the close prompt. Every
// question goes through the UI interface; the views hear of changes through their interface and
// read the history, which only the document changes.
class CAddressEditorDoc
{
public:
    CAddressEditorDoc(CUserInfo& settings, IDocumentUi& ui, const StartUpRequest& request);
    virtual ~CAddressEditorDoc();
    CAddressEditorDoc(const CAddressEditorDoc&) = delete;
    CAddressEditorDoc& operator=(const CAddressEditorDoc&) = delete;

    // The views of the main window, once it exists; null before.
    void setViews(IDocumentViews* views) { m_views = views; }
    void setScanFolderUpkeep(IScanFolderUpkeep* upkeep) { m_upkeep = upkeep; }
    // Where every write to a device is recorded, with the snapshots of the books it replaced
    // beside it; the user's own audit log unless set.
    void setAuditLog(AuditLog log);
    const ScanAccount& scanAccount() const { return *m_scanAccount; }

    // Chooses the connection, reads the device and the PC Fax file and loads both into the
    // history. False when the user cancelled the connection: the program then ends with exit
    // code 1 before any window is shown.
    bool StartUp();

    // The differences between the printer book as last read from or written to the device and
    // the current one, which a save would write; empty while the device has not been reached.
    BookDifference printerChanges() const;
    // The one way in for every command of the menus, the tool bar, the keys and the context
    // menus: runs it when it is enabled for where it was asked from. True when it ran; false for
    // a command not enabled now or not the document's (the window's own bars, help and panes).
    bool runCommand(int commandId, const CommandSource& source = {});
    // The one rule of every command's enabling, the window's own commands included (always
    // enabled). A context menu's source narrows or widens a few of the window's rules: the
    // list's menu copies rows of one kind only, the tree's menu keeps the PC Fax book's Paste
    // while offline, and both paste into the node they opened on.
    bool isCommandEnabled(int commandId, const CommandSource& source = {}) const;

    // Every change to the address books: the steps run in one transaction of the history; when
    // they changed anything, the change is one undo step, the modified marks of the books it
    // touched are set and the views refresh the rows that changed. False when nothing was
    // recorded (no step, a step refused, or the user cancelled a question of a step): the books
    // are then as they were.
    bool applyEdit(const EditSteps& steps);
    // Writes the current printer address book to every destination at once (distribution), each
    // destination's result filled in; the connected device's book and the marks are untouched.
    ResultCode distributePrinterBook(AbifDestination* destinations, int count);

    // The paste test: whether the clipboard holds records the node takes, while the list or the
    // tree is the active view.
    bool canPasteInto(TreeNodeKind node) const;
    // Pastes copies of records (shaped as the clipboard) into the node, as one undo step; source
    // is the state the records were copied from, which decides the members pasted groups keep.
    // True when anything was pasted.
    bool pasteInto(TreeNodeKind node, const CAdrData& records, const CAdrData& source);
    // Pastes copies of the records of list rows dragged onto the node, as one undo step; nothing
    // happens while the history holds no state.
    void dropRows(TreeNodeKind node, const QList<ListItemKey>& keys);
    // Adds the entries to the group of the key (a list row key), as one undo step; refuses with a
    // message when the group has too few free places.
    void addToGroup(const QList<quint16>& entryIds, ListItemKey groupKey);
    // The clock PC Fax records are stamped with (seconds since 1970 UTC); the system's unless set.
    void setClock(std::function<qint64()> clock);

    // While the device is read or written, commands are dropped and the window does not close.
    bool isBusy() const { return m_deviceWorkRunning; }

    // Asked before the window closes: true when it may close.
    bool canClose();
    // Stores what the next run starts with (the PC Fax file in use and the list's columns).
    void storeSettings();

    // The device error report of a failed device exchange.
    void reportDeviceError(ResultCode code);

    // What the views read.
    const CAdrHistory& history() const { return *m_history; }
    bool isPcFaxModified() const { return m_pcFaxModified; }
    bool isPrinterModified() const { return m_printerModified; }
    bool isDeviceOnline() const { return m_deviceOnline; }
    bool isPrinterLoaded() const { return m_printerLoaded; }
    QString pcFaxFileName() const { return m_pcFaxFileName; }
    ConnectionType destType() const { return m_connection.destType; }
    QString deviceUri() const { return m_connection.deviceUri; }
    // The change mark of a record of the current state; 0 when there is none.
    int getChangedMark(BookKind kind, quint16 id) const;
    // The entry list's columns; the list keeps it up to date with its header.
    ColumnLayout& columnLayout() { return *m_columnLayout; }
    const ColumnLayout& columnLayout() const { return *m_columnLayout; }

private:
    // The File commands.
    void onCheckForUpdate();
    void onConnectToAnotherDevice();
    void onNewPcFaxFile();
    void onOpenPcFaxFile();
    // The saves answer their result: Ok saved, Cancelled, anything else failed (and reported).
    ResultCode onSaveAll();
    ResultCode onSavePrinter();
    ResultCode onSavePcFax();
    ResultCode onSavePcFaxAs();
    void onEnvironmentalSettings();
    // Import, Export, Backup and Restore: entries between the books and files the user chooses.
    void onImport();
    void onExport();
    void onBackup();
    void onRestore();
    // The View command that chooses the entry list's columns.
    void onCustomizeView();
    // Distribute Address Book...: the current printer book to the devices the user picks.
    void onDistribute();
    // Show Changes...: what saving the printer book would write to the device.
    void onShowChanges();
    // Device History...: the writes to the connected device; the book as it was before the one
    // the user picks is loaded, its changes shown, and saved when the user agrees.
    void onDeviceHistory();
    // Undo and Redo move between the recorded states; the modified marks stay as they are.
    // New fax, e-mail and PC Fax entries and groups (the New commands), and Edit... on the
    // selected rows: the records go through their editors.
    void onNewRecord(BookKind kind);
    void onEdit();
    void onEmailMessageSettings();
    void onUndo();
    void onRedo();

    // Copy puts the selected rows' records on the clipboard; Paste pastes the clipboard into the
    // tree's selected node; Delete deletes the selected rows after asking.
    void onCopy();
    void onPaste();
    void onDelete();
    bool canPaste(const CommandSource& source) const;

    // How the device is reached; Connect keeps a copy to put back when the user cancels.
    struct ConnectionRecord
    {
        ConnectionType destType = ConnectionType::None;
        QString deviceUri;
        int conTypeSave = 1;
        bool retryMode = false;
        QString previousUri;
        ConnectionType previousType = ConnectionType::None;
    };

    ResultCode connect(CAdrData& target, bool ask);
    ResultCode read(CAdrData& target);
    ResultCode writePrinterBook(CAdrData& target);
    // After a save the device refused as its book changed meanwhile: the user merges (and target
    // is saved merged), reloads (target becomes the device's book) or cancels.
    ResultCode resolveChangedDevice(CAdrData& target);
    ResultCode savePcFaxBook(CAdrData& target);
    ResultCode runSaveAsDialog(CAdrData& target);
    ResultCode savePcFaxCommand(bool alwaysAsk);
    // What writing books' printer kinds would change on the device; empty without a device image.
    BookDifference changesFromDevice(const CAdrData& books) const;
    // The connected device as the audit log and the snapshots name it.
    QString auditDeviceName() const;
    // Writes target's printer book over the device's after keeping the book the device holds;
    // target then holds what the device answered. Appends the save's line to the audit log.
    ResultCode updateDeviceBook(CAdrData& target);
    // Loads the printer book of a restored backup as the current one, every change marked.
    void loadRestoredBook(CAdrData& books);
    // Restores the snapshot through the normal path: loaded, shown, saved when the user agrees.
    void restoreSnapshot(const QString& snapshot);
    // The device exchange on the UI's worker, with what the window shows meanwhile.
    ResultCode runOnDevice(StringId activity, const std::function<ResultCode()>& exchangeCall);
    void restoreConnection(const ConnectionRecord& kept);
    void storeConnection();
    void reportReadFailure(ResultCode code);
    // One transaction of loads and share-record work: true when it recorded a new state; before,
    // when given, receives the state it replaced.
    bool recordChange(const std::function<bool()>& steps, CAdrData* before = nullptr);
    // Loads the sections of source into the open change (see ReplaceMode); ClearChanged makes
    // the change a synchronisation (the sections are as stored).
    bool loadSections(const CAdrData& source, quint16 sections, ReplaceMode mode);
    // Records the PC Fax book of books as the one saved in (or read from) the file.
    void loadSavedPcFaxBook(const CAdrData& books);
    // A copy of the current state (empty when the history holds none).
    void copyCurrent(CAdrData& target) const;
    void readScannerAccount();
    void writeScannerAccount();
    void updateConnectionState();
    void refill();
    // Whether the record of a list row has an editor here.
    bool isEditable(ListItemKey key) const;
    // Runs the editor of the record of key (a new one with that id when isNew) and records what
    // it changed; false when the record does not exist.
    bool editRecord(ListItemKey key, bool isNew);
    // Runs the server editor on the server of id (a new one when isNew) with its sharing record.
    EditSteps editServer(const CAdrData& books, quint16 id, bool isNew);
    qint64 now() const { return m_clock(); }
    // Copy's enabling rule: the list active, and rows of one family selected (of one kind, from
    // the list's context menu).
    bool canCopy(CommandOrigin origin) const;
    // The fromLargest of NextFreeId for a new record of the kind: the printer's ids follow the
    // New Speed Dial Assignment setting, the PC Fax book always takes the smallest free id.
    bool takesIdsFromLargest(BookKind kind) const;
    // Marks the books a recorded change touched and refreshes the rows it changed.
    void noteRecordedChange(const CAdrData& before, bool printerBook, bool pcFaxBook);
    // The records to paste and the state they were copied from: those on the system clipboard
    // when another window or an earlier run put them there (the answer is then true), else this
    // document's own.
    bool readClipboard(CAdrData& records, CAdrData* source) const;
    // "Current Membership": the n-th group of the selected entries' kind; 0 when there is none.
    ListItemKey membershipGroupKey(int n) const;

    CUserInfo& m_userInfo;
    IDocumentUi& m_ui;
    StartUpRequest m_startUp;
    std::unique_ptr<ColumnLayout> m_columnLayout;
    std::unique_ptr<CAdrInputOutput> m_exchange;
    std::unique_ptr<DeviceWriteJournal> m_writeJournal;
    std::unique_ptr<CAdrHistory> m_history;
    bool m_pcFaxModified = false;
    bool m_printerModified = false;
    bool m_deviceOnline = false;
    bool m_printerLoaded = false;
    bool m_deviceWorkRunning = false;
    QString m_pcFaxFileName;
    ConnectionRecord m_connection;
    IDocumentViews* m_views = nullptr;
    IScanFolderUpkeep* m_upkeep = nullptr;
    // The scanner account, shared by every wizard run and every wizard-made server entry.
    std::unique_ptr<ScanAccount> m_scanAccount;
    std::function<qint64()> m_clock;
    // The last Copy: its records and the whole state they were taken from.
    std::unique_ptr<CAdrData> m_clipboard;
    std::unique_ptr<CAdrData> m_clipboardSource;
    // What that Copy put on the system clipboard, to tell our own records from another window's.
    QByteArray m_placedRecords;
};
