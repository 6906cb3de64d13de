#pragma once

#include "app/ColumnChoice.h"
#include "app/ConfigurationCommand.h"
#include "document/ScanFolderUpkeep.h"
#include "exchange/AuditLog.h"
#include "exchange/ConnectionType.h"
#include "exchange/ExchangeUi.h"
#include "model/SharingPrompt.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class CAdrData;
class CAdrGroupAioEmail;
class CAdrGroupAioFax;
class CAdrGroupPcFax;
class CAdrMemberAioEmail;
class CAdrMemberAioFax;
class CAdrMemberAioServer;
class CAdrShareData;
class CAdrSubComm;
class CAdrMemberPcFax;
class PrinterBookSend;
struct BookDifference;

// The connection as the "Starting Address Book Editor" dialog shows and returns it.
struct ConnectionChoice
{
    ConnectionType destType = ConnectionType::None; // None shows as USB
    QString address;                                // the device address of a network connection
    bool save = true; // "Save this device and do not show this dialog box again."
};

// What to do with a save the device refused because someone else changed its book since it was
// read.
enum class ChangedDeviceChoice {
    Merge,  // their changes and the user's together, then save
    Reload, // the device's book replaces the user's unsaved changes to it
    Cancel, // nothing is saved; the user's changes stay
};

// Every question the document asks the user: the exchange layer's file dialogs and prompts, the
// sharing question of the history, and the document's own dialogs. Message boxes go through the
// program's one message-box service (ShowMessageBox). The program's windows implement it; tests
// script it.
//
// The exchange layer's prompts may be asked from the worker of runDeviceWork: an implementation
// shows them on the user-interface thread and hands the answer back.
class IDocumentUi : public IExchangeUi, public ISharingPrompt
{
public:
    // "Starting Address Book Editor" (with "IP Address Settings" behind Network); false on Cancel.
    virtual bool runConnectionDialog(ConnectionChoice& choice) = 0;
    // "Unable to connect to the device"; true when "Do not show this message again." was ticked.
    virtual bool runConnectCaution() = 0;
    // "Environmental Settings"; false on Cancel.
    virtual bool runConfigurationDialog(ConfigurationChoice& choice) = 0;
    // "Customize View"; on OK choice.displayed holds the columns to show, false on Cancel.
    virtual bool runCustomizeViewDialog(ColumnChoice& choice) = 0;
    // The editors of entries and groups, on a copy of the current state (books). On OK the record
    // holds what the user entered, and an entry's groupIds the ids of the groups it is to belong
    // to; false on Cancel.
    virtual bool editFaxEntry(const CAdrData& books, CAdrMemberAioFax& entry, QList<quint16>& groupIds) = 0;
    virtual bool editMailEntry(const CAdrData& books, CAdrMemberAioEmail& entry,
                               QList<quint16>& groupIds) = 0;
    virtual bool editPcFaxEntry(const CAdrData& books, CAdrMemberPcFax& entry, QList<quint16>& groupIds) = 0;
    virtual bool editFaxGroup(const CAdrData& books, CAdrGroupAioFax& group) = 0;
    virtual bool editMailGroup(const CAdrData& books, CAdrGroupAioEmail& group) = 0;
    virtual bool editPcFaxGroup(const CAdrData& books, CAdrGroupPcFax& group) = 0;
    // A server entry with the record of how its folder was shared for it (serverId 0: none).
    // The Computer Settings wizard it may start reads and sets the scanner account.
    virtual bool editServerEntry(const CAdrData& books, CAdrMemberAioServer& entry, CAdrShareData& share,
                                 ScanAccount& scanAccount) = 0;
    // "EMail Message Settings": the default subject and body of the device's e-mails.
    virtual bool editSubjectAndBody(CAdrSubComm& subjectAndBody) = 0;
    // "Import has been completed." with what the import did (message), and a way to keep the rows
    // it left out with their reasons when there are any.
    virtual void reportImportCompleted(const QString& message,
                                       const QList<SkippedImportRow>& skippedRows) = 0;
    // The system clipboard, under the program's own types: the records of the last Copy and the
    // entries they were copied among, each as a records container. recordsOnClipboard is false
    // when the clipboard holds no records of ours.
    virtual void putRecordsOnClipboard(const QByteArray& records, const QByteArray& source) = 0;
    virtual bool recordsOnClipboard(QByteArray& records, QByteArray& source) const = 0;
    // "Show Changes": what a save of the printer book would write to the device.
    virtual void showChanges(const BookDifference& difference) = 0;
    // What someone else changed on the device since it was read (from the book as read to the
    // device's now), and the user's choice of what to do about the refused save.
    virtual ChangedDeviceChoice askChangedDevice(const BookDifference& deviceChanges) = 0;
    // "Device History": the writes to the device (as the audit log names it), newest first; a
    // write's snapshot is empty when its book is not kept. True, with the snapshot the user
    // chose to restore, on Restore; false on Close.
    virtual bool runDeviceHistory(const QString& device, const QList<AuditEntry>& writes,
                                  QString& snapshot) = 0;
    // "Distribute Address Book": the user picks the devices and sends them book.
    virtual void runDistributionDialog(std::shared_ptr<const PrinterBookSend> book) = 0;
    // Runs a device exchange off the user-interface thread and returns when it is done. Meanwhile
    // the window keeps repainting, shows activity, and takes no input that could change the
    // books.
    virtual void runDeviceWork(const QString& activity, const std::function<void()>& work) = 0;
};
