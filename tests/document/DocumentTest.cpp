/*
 * Drives the address editor document end to end through startup, connection choice, edits, undo,
 * saving, closing, distribution and settings. Each test runs in a fixture with a temporary home,
 * sandboxed settings, a scripted UI, a scripted message box and, where needed, a simulated device.
 * Tests queue message-box answers and preset dialog results before calling the document. They then
 * check the texts shown, the scripted UI's counters, the document's state and, over a separate
 * connection, what the device really holds. The device must be started and its port handed to the
 * library before the document starts, and the document is destroyed before the ports are reset.
 */
#include "ScriptedDocumentUi.h"
#include "abxchg/AbifDestinationList.h"
#include "app/SettingsLocation.h"
#include "app/UserInfo.h"
#include "document/AddressEditorDoc.h"
#include "document/CommandIds.h"
#include "document/DocumentEdits.h"
#include "document/EditSteps.h"
#include "model/AdrHistory.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/DeviceTestSupport.h"
#include "support/ScriptedMessageBox.h"
#include "support/SettingsSandbox.h"
#include "support/TemporaryHome.h"
#include "support/TemporaryUser.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Short names for the two connection kinds most tests pick between; Usb and None are spelled out
// where they are used.
constexpr ConnectionType kNetwork = ConnectionType::Network;
constexpr ConnectionType kOffline = ConnectionType::Offline;

// The document in a temporary home with sandboxed settings, scripted dialogs and message
// boxes, against a real simulated device on a loopback address.
class DocumentTest : public ::testing::Test
{
protected:
    // Every test needs a usable temporary home and isolated settings, so a failure here stops the
    // test before the document reads or writes any settings.
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(settings.isValid());
    }

    void TearDown() override
    {
        // The document is destroyed first, while the library ports still name this test's
        // simulator.
        document.reset();
        // Resets the process-wide port pair that startDevice or a test changed, so a later test
        // does not inherit a port from a stopped simulator.
        Abif_SetDevicePorts(80, 60000);
    }

    // Launches the simulator in demo mode with its control channel, passing 0 for the SNMP port
    // plus any fault options the test adds, then points the library at that simulator's port.
    void startDevice(const QStringList& options = {})
    {
        QStringList arguments = {QStringLiteral("--demo"), QStringLiteral("--snmp-port"), QStringLiteral("0"),
                                 QStringLiteral("--control")};
        arguments += options;
        // An ASSERT inside a void helper returns only from the helper and the test goes on, which
        // is why callers check the document's state afterwards.
        ASSERT_TRUE(startSimulator(device, arguments));
        ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(device.port(), 60000));
    }

    // A stored network connection to the device that is not asked for again.
    void storeConnection(const QString& address)
    {
        // Writes the three user settings that startup reads: destination type, device address and
        // the save flag. With the flag at 1, the first test shows that startup uses the connection
        // without showing the dialog.
        ASSERT_TRUE(userInfo.SetDestType(connectionNumber(kNetwork)));
        ASSERT_TRUE(userInfo.SetDeviceUri(address));
        ASSERT_TRUE(userInfo.SetConTypeSave(1));
    }

    // Builds a result for the scripted connection dialog; save is always set, so the tests expect
    // the chosen connection to be written back to the user settings.
    ConnectionChoice choice(ConnectionType destType, const QString& address = QString())
    {
        ConnectionChoice chosen;
        chosen.destType = destType;
        chosen.address = address;
        chosen.save = true;
        return chosen;
    }

    // Replaces any earlier document, wires the scripted UI in as both its UI and its views, and
    // returns StartUp's result; the tests treat false as the path that ends the program.
    bool startDocument(const StartUpRequest& request = StartUpRequest())
    {
        document = std::make_unique<CAddressEditorDoc>(userInfo, ui, request);
        document->setViews(&ui);
        return document->StartUp();
    }

    // Starts the document on the device through the stored connection.
    void startOnDevice(const QStringList& options = {})
    {
        startDevice(options);
        storeConnection(device.address());
        ASSERT_TRUE(startDocument());
        ASSERT_TRUE(document->isDeviceOnline());
    }

    // Dereferences the history's current state unchecked, so it may be used only after a
    // successful startDocument.
    const CAdrData& current() const { return *document->history().GetCurrent(); }

    // One edit of a printer fax entry and one of a PC Fax entry, as the editing commands make them.
    void editFax(quint16 id, const QString& name)
    {
        // Copies the existing entry and renames it. Lookup's result is dereferenced unchecked, so
        // the id must already be in the fax book; the tests use ids the demo device's book holds.
        CAdrMemberAioFax fax(*current().faxEntryMap().Lookup(id));
        fax.SetName(name);
        EditSteps steps;
        steps.put(fax);
        // One EditSteps applied once becomes one undo step, the shape the editing commands
        // produce.
        ASSERT_TRUE(document->applyEdit(steps));
    }
    void addPcFax(quint16 id, const QString& name) { ASSERT_TRUE(addPcFaxEntry(*document, id, name)); }

    // An edit made while the device works: the document refuses it.
    void addPcFaxRefused()
    {
        // Id 77 is used nowhere else, so the busy-device test can check afterwards that no entry
        // 77 appeared.
        CAdrMemberPcFax entry;
        entry.SetId(77);
        entry.SetName(QStringLiteral("while busy"));
        EditSteps steps;
        steps.put(entry);
        // EXPECT rather than ASSERT, because this runs inside the device-work callback, where a
        // failure should be recorded without leaving early.
        EXPECT_FALSE(document->applyEdit(steps));
    }

    // The fax entry as the device holds it now, read on a second connection.
    QString faxNameOnDevice(quint16 id) { return faxNameOn(device, id); }
    // Reads the book without the document. It builds a device id for the simulator's network
    // address, reads all data into a fresh set and scans the fax records for the id. The result is
    // an empty string when no record matches and the last match when several do.
    QString faxNameOn(const DeviceSimulator& simulator, quint16 id)
    {
        // Zero-filled buffer that SetDestinationDevice fills with the id used by the read below.
        AbifChar deviceId[ABIF_TEXT_BUFFER_CHARS] = {};
        const std::u16string address = simulator.address().toStdU16String();
        EXPECT_EQ(ABIF_OK,
                  AbifDevice_SetDestinationDevice(deviceId, ABIF_CONNECTION_NETWORK, address.c_str()));
        const AbifDataHandle set = ABIFData_Create();
        PasswordBuffer password = passwordBuffer();
        EXPECT_EQ(ABIF_OK, AbifDevice_ReadData(deviceId, set, 8, password.data()));
        QString name;
        for (int index = 0; index < ABIFData_GetCount_Fax(set); ++index) {
            AbifFaxRecord record{};
            ABIFData_GetAt_Fax(set, index, &record);
            if (abif::readU16(record.bytes, ABIF_FAX_ID) == id)
                abif::readText(record.bytes, ABIF_FAX_NAME, ABIF_FAX_NAME_CHARS, name);
        }
        // The data set is freed before returning; only the copied name leaves the function.
        ABIFData_Delete(set);
        return name;
    }

    // The exact text of the retry box: no-response line, newline, retry line, blank line, hint.
    // The startup tests compare the whole string, so any change in the separators fails them.
    QString retryQuestion() const
    {
        return loadString(IDS_NO_RESPONSE) + QLatin1Char('\n') + loadString(IDS_RETRY_SAME_DEVICE)
               + QStringLiteral("\n\n") + loadString(IDS_RETRY_NO_HINT);
    }

    // Members are built in this order and destroyed in reverse, so the home and settings sandboxes
    // outlive the user info, the UI and the document that use them.
    TemporaryHome home;
    SettingsSandbox settings;
    CUserInfo userInfo;
    ScriptedMessageBox messages;
    ScriptedDocumentUi ui;
    DeviceSimulator device;
    std::unique_ptr<CAddressEditorDoc> document;
};

// The stored connection is tried with no dialog. Yes retries the same stopped device and gets the
// same question again, and Cancel then makes StartUp return false, so exactly two identical
// questions are shown.
TEST_F(DocumentTest, AStoredConnectionToADeadDeviceAsksToRetryAndCancelEndsTheProgram)
{
    startDevice();
    storeConnection(device.address());
    device.stop();
    // Answers are used in queue order, one for each box shown.
    messages.queueAnswer(MessageAnswer::Yes);
    messages.queueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(startDocument());
    EXPECT_TRUE(ui.shownConnections.isEmpty()) << "the stored connection is used without asking";
    EXPECT_EQ((QStringList{retryQuestion(), retryQuestion()}), messages.shownTexts());
    EXPECT_EQ(MessageButtons::YesNoCancel, messages.shownBoxes().at(0).buttons);
    EXPECT_EQ(MessageIcon::Warning, messages.shownBoxes().at(0).icon);
}

// No at the retry question falls back to the connection dialog, opened with the stored network
// type. Choosing offline there gives an empty fax book, and because choice() sets save, the
// offline type is stored.
TEST_F(DocumentTest, AfterNoTheConnectionDialogMayChooseOffline)
{
    startDevice();
    storeConnection(device.address());
    device.stop();
    messages.queueAnswer(MessageAnswer::No);
    ui.connectionChoices = {choice(kOffline)};
    ASSERT_TRUE(startDocument());
    ASSERT_EQ(1, ui.shownConnections.size());
    EXPECT_EQ(kNetwork, ui.shownConnections.at(0).destType);
    EXPECT_EQ(kOffline, document->destType());
    EXPECT_FALSE(document->isDeviceOnline());
    EXPECT_TRUE(current().faxEntryMap().isEmpty());
    EXPECT_EQ(connectionNumber(kOffline), userInfo.GetDestType()) << "saved because the box was ticked";
}

// With nothing stored, the dialog opens with type None. Going offline gives a single history
// state, the PC Fax file Documents/default.abd under the temporary home, no messages, and disabled
// device commands.
TEST_F(DocumentTest, OfflineStartsWithThePcFaxBookOnly)
{
    ui.connectionChoices = {choice(kOffline)};
    ASSERT_TRUE(startDocument());
    EXPECT_EQ(1, ui.shownConnections.size());
    EXPECT_EQ(ConnectionType::None, ui.shownConnections.at(0).destType) << "nothing chosen yet";
    EXPECT_FALSE(document->isDeviceOnline());
    EXPECT_FALSE(document->isPrinterLoaded());
    EXPECT_EQ(1, document->history().stateCount());
    EXPECT_EQ(QDir(home.path()).filePath(QStringLiteral("Documents/default.abd")), document->pcFaxFileName());
    EXPECT_TRUE(messages.shownTexts().isEmpty());
    EXPECT_FALSE(document->isCommandEnabled(kCmdCheckForUpdate));
    EXPECT_FALSE(document->isCommandEnabled(kCmdSavePrinter));
}

// With no dialog result queued, the scripted connection dialog counts as cancelled and startup
// fails after one dialog.
TEST_F(DocumentTest, CancellingTheConnectionDialogEndsTheProgram)
{
    EXPECT_FALSE(startDocument());
    EXPECT_EQ(1, ui.shownConnections.size());
}

// After a network read, every entry's changed mark is 0, the connection and the save flag are
// stored, and there is nothing to undo, since loading is no edit.
TEST_F(DocumentTest, ANetworkConnectionReadsTheDeviceAndIsRemembered)
{
    startDevice();
    ui.connectionChoices = {choice(kNetwork, device.address())};
    ASSERT_TRUE(startDocument());
    EXPECT_TRUE(document->isDeviceOnline());
    EXPECT_TRUE(document->isPrinterLoaded());
    EXPECT_FALSE(current().faxEntryMap().isEmpty());
    EXPECT_EQ(0, current().faxEntryMap().Lookup(1)->getChanged());
    EXPECT_EQ(connectionNumber(kNetwork), userInfo.GetDestType());
    EXPECT_EQ(device.address(), userInfo.GetDeviceUri());
    EXPECT_EQ(1, userInfo.GetConTypeSave());
    EXPECT_FALSE(document->history().CanUndo());
}

// A connection given in the start request takes the dialog's place entirely.
TEST_F(DocumentTest, TheCommandLineConnectionSkipsTheDialog)
{
    startDevice();
    StartUpRequest request;
    request.connectionType = kNetwork;
    request.address = device.address();
    ASSERT_TRUE(startDocument(request));
    EXPECT_TRUE(ui.shownConnections.isEmpty());
    EXPECT_TRUE(document->isDeviceOnline());
}

// A new PC Fax file has no name, so Save All has to open the scripted save dialog, which returns
// m_fileToSave. The save clears the modified flag and the entry's mark, and it also empties the
// undo history.
TEST_F(DocumentTest, SaveAllOfflineSavesOnlyThePcFaxBookAskingForAName)
{
    ui.connectionChoices = {choice(kOffline)};
    ASSERT_TRUE(startDocument());
    ASSERT_TRUE(document->runCommand(kCmdNewPcFaxFile));
    EXPECT_TRUE(document->pcFaxFileName().isEmpty());
    addPcFax(1, QStringLiteral("new entry"));
    const QString chosen = home.filePath(QStringLiteral("saved.abd"));
    ui.exchange.m_fileToSave = chosen;
    ASSERT_TRUE(document->runCommand(kCmdSaveAll));
    EXPECT_EQ(1, ui.saveDialogs);
    EXPECT_EQ(chosen, document->pcFaxFileName());
    EXPECT_FALSE(document->isPcFaxModified());
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_EQ(0, current().pcFaxEntryMap().Lookup(1)->getChanged());
    EXPECT_FALSE(document->history().CanUndo());
}

// With both books changed, Save All writes the device and the file. The history is cut back to one
// state, and no message is shown on success.
TEST_F(DocumentTest, SaveAllWritesTheDeviceAndTheFile)
{
    startOnDevice();
    editFax(1, QStringLiteral("Renamed"));
    addPcFax(2, QStringLiteral("pc entry"));
    ASSERT_TRUE(document->runCommand(kCmdSaveAll));
    EXPECT_FALSE(document->isPrinterModified());
    EXPECT_FALSE(document->isPcFaxModified());
    EXPECT_EQ(QStringLiteral("Renamed"), faxNameOnDevice(1));
    EXPECT_EQ(1, document->history().stateCount());
    EXPECT_TRUE(messages.shownTexts().isEmpty());
}

// The delayed-fax option makes the simulator treat fax 1 as a delayed start. Save All then shows
// one message and skips the fax change, yet still saves the e-mail section. The fax change stays
// in the program with mark 1, so the printer book remains modified.
TEST_F(DocumentTest, DelayedStartFaxesDuringSaveAllShowTheMessageOnceAndKeepTheMark)
{
    startOnDevice({QStringLiteral("--delayed-fax-ids"), QStringLiteral("1")});
    editFax(1, QStringLiteral("waits"));
    CAdrMemberAioEmail mail(*current().mailEntryMap().Lookup(1));
    mail.SetName(QStringLiteral("mail saved"));
    EditSteps steps;
    steps.put(mail);
    ASSERT_TRUE(document->applyEdit(steps));

    ASSERT_TRUE(document->runCommand(kCmdSaveAll));
    EXPECT_EQ((QStringList{loadString(IDS_DELAYED_START_NOT_SAVED)}), messages.shownTexts());
    EXPECT_TRUE(document->isPrinterModified());
    EXPECT_EQ(0, current().mailEntryMap().Lookup(1)->getChanged()) << "the e-mail section is saved";
    EXPECT_EQ(QStringLiteral("waits"), current().faxEntryMap().Lookup(1)->GetName())
        << "the unsaved fax change stays in the program";
    EXPECT_EQ(1, current().faxEntryMap().Lookup(1)->getChanged());
}

// Cancel at the unsaved-changes question keeps the window. No drops the changes and lets it close.
TEST_F(DocumentTest, CloseWithUnsavedChangesAndCancelKeepsTheWindow)
{
    ui.connectionChoices = {choice(kOffline)};
    ASSERT_TRUE(startDocument());
    addPcFax(1, QStringLiteral("unsaved"));
    messages.queueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(document->canClose());
    EXPECT_EQ(MessageIcon::Question, messages.shownBoxes().at(0).icon);
    messages.queueAnswer(MessageAnswer::No);
    EXPECT_TRUE(document->canClose());
}

// Yes tries to save, but the device is stopped, so the save fails and canClose refuses; the
// printer book stays modified. No then allows closing.
TEST_F(DocumentTest, CloseWithYesKeepsTheWindowWhenTheSaveFails)
{
    startOnDevice();
    editFax(2, QStringLiteral("not written"));
    device.stop();
    messages.queueAnswer(MessageAnswer::Yes);
    EXPECT_FALSE(document->canClose()) << "the device could not be written: nothing may be lost";
    EXPECT_TRUE(document->isPrinterModified());
    messages.queueAnswer(MessageAnswer::No);
    EXPECT_TRUE(document->canClose());
}

// Yes on close with an unnamed PC Fax file asks for a name through the save dialog, writes that
// file, and also writes the printer change to the device.
TEST_F(DocumentTest, CloseWithYesAndNoFileNamedWritesThePrinterChangesToo)
{
    startOnDevice();
    ASSERT_TRUE(document->runCommand(kCmdNewPcFaxFile));
    addPcFax(1, QStringLiteral("pc"));
    editFax(3, QStringLiteral("written on close"));
    ui.exchange.m_fileToSave = home.filePath(QStringLiteral("closing.abd"));
    messages.queueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(document->canClose());
    EXPECT_EQ(1, ui.saveDialogs);
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("closing.abd"))));
    EXPECT_EQ(QStringLiteral("written on close"), faxNameOnDevice(3));
    EXPECT_FALSE(document->isPrinterModified());
}

// The device is stopped before the document starts, and the debug setting is written first so that
// it is present when startup reads settings. The document then reports online and loaded but reads
// no fax entries. Saving the printer book shows no message and leaves the PC Fax book as it was.
TEST_F(DocumentTest, DebugFlagReadsAndWritesWithoutTheDevice)
{
    startDevice();
    const QString address = device.address();
    device.stop();
    storeConnection(address);
    openUserSettings()->setValue(QStringLiteral("DebugFlag"), 1);
    ASSERT_TRUE(startDocument());
    EXPECT_TRUE(document->isDeviceOnline());
    EXPECT_TRUE(document->isPrinterLoaded());
    EXPECT_TRUE(current().faxEntryMap().isEmpty()) << "nothing was read";
    addPcFax(1, QStringLiteral("pc"));
    ASSERT_TRUE(document->runCommand(kCmdSavePrinter));
    EXPECT_TRUE(current().faxEntryMap().isEmpty()) << "nothing was written or read back";
    EXPECT_EQ(QStringLiteral("pc"), current().pcFaxEntryMap().Lookup(1)->GetName());
    EXPECT_TRUE(messages.shownTexts().isEmpty());
}

// No at the open confirmation cancels the open before any file is read, although the command
// itself still returns true. The file name, the modified flag and the unsaved entry all stay.
TEST_F(DocumentTest, OpeningAFileWithUnsavedChangesAndNoChangesNothing)
{
    ui.connectionChoices = {choice(kOffline)};
    ASSERT_TRUE(startDocument());
    addPcFax(1, QStringLiteral("unsaved"));
    const QString before = document->pcFaxFileName();
    messages.queueAnswer(MessageAnswer::No);
    ui.exchange.m_fileToOpen = home.filePath(QStringLiteral("other.abd"));
    ASSERT_TRUE(document->runCommand(kCmdOpenPcFaxFile));
    EXPECT_EQ(before, document->pcFaxFileName());
    EXPECT_TRUE(document->isPcFaxModified());
    EXPECT_EQ(QStringLiteral("unsaved"), current().pcFaxEntryMap().Lookup(1)->GetName());
    EXPECT_EQ((QStringList{loadString(IDS_CONFIRM_OPEN_PCFAX_FILE)}), messages.shownTexts());
}

// Plain text in a .abd file is not a readable address book. The open reports this and keeps the
// previous file name.
TEST_F(DocumentTest, OpeningAnUnreadableFileReportsIt)
{
    ui.connectionChoices = {choice(kOffline)};
    ASSERT_TRUE(startDocument());
    QFile damaged(home.filePath(QStringLiteral("damaged.abd")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("no address book");
    damaged.close();
    ui.exchange.m_fileToOpen = damaged.fileName();
    ASSERT_TRUE(document->runCommand(kCmdOpenPcFaxFile));
    EXPECT_EQ((QStringList{loadString(IDS_CANNOT_READ_FILE)}), messages.shownTexts());
    EXPECT_NE(damaged.fileName(), document->pcFaxFileName());
}

// The not-ready fault comes after startup, so the next update check fails and the document goes
// offline. Ticking do-not-show sets the config flag, and a second failing check shows no caution.
TEST_F(DocumentTest, ADeviceNotReadyAfterStartShowsTheCautionUntilTicked)
{
    startOnDevice();
    ASSERT_TRUE(device.setFaults(R"({"notReady": true})"));
    ui.tickDoNotShow = true;
    ASSERT_TRUE(document->runCommand(kCmdCheckForUpdate));
    EXPECT_EQ(1, ui.cautions);
    EXPECT_FALSE(document->isDeviceOnline());
    EXPECT_TRUE(userInfo.GetConfig().flags & ConfigRecord::kFlagNoConnectCaution);
    ASSERT_TRUE(document->runCommand(kCmdCheckForUpdate));
    EXPECT_EQ(1, ui.cautions) << "not shown again";
}

// One update check against a busy scanner shows the scanner message two times.
TEST_F(DocumentTest, ABusyScannerIsReportedTwiceOnCheckForUpdate)
{
    startOnDevice();
    ASSERT_TRUE(device.setFaults(R"({"scannerBusy": true})"));
    ASSERT_TRUE(document->runCommand(kCmdCheckForUpdate));
    EXPECT_EQ((QStringList{loadString(IDS_SCANNER_IN_USE), loadString(IDS_SCANNER_IN_USE)}),
              messages.shownTexts());
}

// The password list is refilled just before the save, so one entry left afterwards shows that the
// lock-out message came with no password prompt, and the change stays unsaved.
TEST_F(DocumentTest, ASaveDuringTheLockOutTellsTheLockOut)
{
    device.setPanelPassword(QStringLiteral("1234"));
    ui.exchange.m_panelPasswords = {QStringLiteral("1234")};
    startOnDevice();
    lockPanel(device.deviceId());
    editFax(1, QStringLiteral("waits for the panel"));
    ui.exchange.m_panelPasswords = {QStringLiteral("1234")};

    ASSERT_TRUE(document->runCommand(kCmdSavePrinter));
    EXPECT_EQ((QStringList{loadString(IDS_PANEL_LOCKED)}), messages.shownTexts());
    EXPECT_TRUE(document->isPrinterModified());
    EXPECT_EQ(1, ui.exchange.m_panelPasswords.size()) << "no password asked for";
}

// A program of another local user in the device's place: the user hears why instead of being
// asked to retry, and no password is asked for or sent.
TEST_F(DocumentTest, AListenerOfAnotherUserIsToldAndGetsNothing)
{
    // Needs a second local account; without one, the test is skipped rather than failed.
    const TemporaryUser other;
    if (!other.isValid())
        GTEST_SKIP() << "no account of another user: " << other.reason().toStdString();
    device.setPanelPassword(QStringLiteral("1234"));
    // The simulator runs under the other account, so its listener belongs to another user.
    device.runAs(other.uid(), other.gid());
    // It answers where the USB link's proxy does, on 127.0.0.1.
    QString error;
    ASSERT_TRUE(device.start(QStringLiteral("127.0.0.1"), 0, {QStringLiteral("--demo")}, &error))
        << error.toStdString();
    // The simulator's port goes in the second position, the one the USB choice below reaches,
    // while the first goes back to 80.
    ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(80, device.port()));
    ui.exchange.m_panelPasswords = {QStringLiteral("1234")};
    ui.connectionChoices = {choice(ConnectionType::Usb)};
    // StartUp's result is not checked. The test checks only that the foreign-listener message
    // appears, the document stays offline and no password was taken.
    startDocument();

    EXPECT_EQ((QStringList{loadString(IDS_FOREIGN_LISTENER)}), messages.shownTexts());
    EXPECT_FALSE(document->isDeviceOnline());
    EXPECT_EQ(1, ui.exchange.m_panelPasswords.size()) << "no password asked for";
}

// Yes confirms dropping the unsaved edit. Going offline empties the fax book, cuts the history
// back to one state and clears the printer modified flag.
TEST_F(DocumentTest, ConnectingToAnotherDeviceOfflineDropsThePrinterBookAndTheUndoSteps)
{
    startOnDevice();
    editFax(1, QStringLiteral("edited"));
    messages.queueAnswer(MessageAnswer::Yes);
    ui.connectionChoices = {choice(kOffline)};
    ASSERT_TRUE(document->runCommand(kCmdConnectToAnotherDevice));
    EXPECT_EQ((QStringList{loadString(IDS_CONFIRM_RETRIEVE)}), messages.shownTexts());
    EXPECT_EQ(1, document->history().stateCount());
    EXPECT_TRUE(current().faxEntryMap().isEmpty());
    EXPECT_FALSE(document->isDeviceOnline());
    EXPECT_FALSE(document->isPrinterModified());
}

// With no dialog result queued, the command keeps the current device, its address, the online
// state and the loaded book.
TEST_F(DocumentTest, CancellingConnectToAnotherDeviceKeepsTheConnection)
{
    startOnDevice();
    ASSERT_TRUE(document->runCommand(kCmdConnectToAnotherDevice));
    EXPECT_EQ(kNetwork, document->destType());
    EXPECT_EQ(device.address(), document->deviceUri());
    EXPECT_TRUE(document->isDeviceOnline());
    EXPECT_FALSE(current().faxEntryMap().isEmpty());
}

// An edit refreshes only its rows: one refresh and no full fill. It marks only the PC Fax book,
// with entry mark 1. Undo and redo each refill the list once, and undo leaves the modified marks
// alone.
TEST_F(DocumentTest, AnEditIsOneUndoStepThatRefreshesOnlyItsRows)
{
    ui.connectionChoices = {choice(kOffline)};
    ASSERT_TRUE(startDocument());
    const int fillsAtStart = ui.fills;
    addPcFax(1, QStringLiteral("new entry"));
    EXPECT_EQ(1, ui.refreshes);
    EXPECT_EQ(fillsAtStart, ui.fills) << "an edit refreshes rows, it does not rebuild the list";
    EXPECT_TRUE(document->isPcFaxModified());
    EXPECT_FALSE(document->isPrinterModified()) << "only the book the edit touched is marked";
    EXPECT_EQ(1, document->getChangedMark(BookKind::PcFax, 1));
    ASSERT_TRUE(document->isCommandEnabled(kCmdUndo));
    EXPECT_FALSE(document->isCommandEnabled(kCmdRedo));

    ASSERT_TRUE(document->runCommand(kCmdUndo));
    EXPECT_EQ(nullptr, current().pcFaxEntryMap().Lookup(1));
    EXPECT_EQ(fillsAtStart + 1, ui.fills);
    EXPECT_TRUE(document->isPcFaxModified()) << "undo leaves the modified marks as they are";
    ASSERT_TRUE(document->runCommand(kCmdRedo));
    EXPECT_EQ(QStringLiteral("new entry"), current().pcFaxEntryMap().Lookup(1)->GetName());
    EXPECT_EQ(fillsAtStart + 2, ui.fills);
    EXPECT_EQ(1, ui.refreshes);
}

// A default-constructed entry, which the document refuses, makes the whole edit fail. The valid
// first step is rolled back too, no transaction is left open, no state is added and no refresh
// happens. An empty EditSteps is refused as well.
TEST_F(DocumentTest, AnEditWithARefusedStepChangesNothing)
{
    ui.connectionChoices = {choice(kOffline)};
    ASSERT_TRUE(startDocument());
    CAdrMemberPcFax valid;
    valid.SetId(1);
    valid.SetName(QStringLiteral("first"));
    const CAdrMemberPcFax unnumbered;
    EditSteps steps;
    steps.put(valid);
    steps.put(unnumbered);
    EXPECT_FALSE(document->applyEdit(steps));
    EXPECT_FALSE(document->applyEdit(EditSteps())) << "no step, no change";
    EXPECT_EQ(1, document->history().stateCount());
    EXPECT_FALSE(document->history().isTransactionOpen());
    EXPECT_EQ(nullptr, current().pcFaxEntryMap().Lookup(1)) << "the valid step went with the refused one";
    EXPECT_FALSE(document->isPcFaxModified());
    EXPECT_EQ(0, ui.refreshes);
}

// Startup shows the reading activity. A printer save shows the writing activity, refills the list
// once, updates the connection view once and clears entry 1's mark.
TEST_F(DocumentTest, DeviceWorkIsShownAndTheViewsFollowTheSave)
{
    startOnDevice();
    EXPECT_EQ((QStringList{loadString(IDS_BUSY_READING_DEVICE)}), ui.deviceActivities);
    editFax(1, QStringLiteral("Renamed"));
    const int fills = ui.fills;
    const int connectionUpdates = ui.connectionUpdates;
    ASSERT_TRUE(document->runCommand(kCmdSavePrinter));
    EXPECT_EQ(loadString(IDS_BUSY_WRITING_DEVICE), ui.deviceActivities.last());
    EXPECT_EQ(fills + 1, ui.fills);
    EXPECT_EQ(connectionUpdates + 1, ui.connectionUpdates);
    EXPECT_EQ(0, document->getChangedMark(BookKind::Fax, 1));
}

// Distribution writes the edited book to both simulators, yet the printer book stays modified,
// because sending is not saving the connected device's book.
TEST_F(DocumentTest, DistributionSendsTheCurrentBookToEveryDevice)
{
    startOnDevice();
    DeviceSimulator other;
    ASSERT_TRUE(
        startSimulator(other, {QStringLiteral("--snmp-port"), QStringLiteral("0")}, 1, device.port()));
    editFax(1, QStringLiteral("to every device"));
    AbifDestinationList destinations;
    // Destination indices 0 and 1, with no password for either device.
    ASSERT_TRUE(destinations.add(0, device.address().toStdU16String(), ABIF_NO_PASSWORD));
    ASSERT_TRUE(destinations.add(1, other.address().toStdU16String(), ABIF_NO_PASSWORD));
    EXPECT_EQ(ResultCode::Ok, document->distributePrinterBook(destinations.records(), destinations.count()));
    EXPECT_EQ(loadString(IDS_BUSY_DISTRIBUTING), ui.deviceActivities.last());
    EXPECT_EQ(QStringLiteral("to every device"), faxNameOn(other, 1));
    EXPECT_EQ(QStringLiteral("to every device"), faxNameOnDevice(1));
    EXPECT_TRUE(document->isPrinterModified()) << "distribution is no save of the connected device's book";
}

// The callback runs in the middle of the save's device work. There the document must be busy, Undo
// must be dropped, Save All disabled, a new edit refused and closing denied. Afterwards the
// pending name is both kept and written, and entry 77 does not exist.
TEST_F(DocumentTest, NothingChangesTheBooksWhileTheDeviceWorks)
{
    startOnDevice();
    editFax(1, QStringLiteral("pending"));
    bool closable = true;
    // The lambda captures by reference, so closable is set inside runCommand and read after it
    // returns.
    ui.duringDeviceWork = [&] {
        EXPECT_TRUE(document->isBusy());
        EXPECT_FALSE(document->runCommand(kCmdUndo)) << "dropped";
        EXPECT_FALSE(document->isCommandEnabled(kCmdSaveAll));
        addPcFaxRefused();
        closable = document->canClose();
    };
    ASSERT_TRUE(document->runCommand(kCmdSavePrinter));
    EXPECT_FALSE(closable);
    EXPECT_FALSE(document->isBusy());
    EXPECT_EQ(QStringLiteral("pending"), current().faxEntryMap().Lookup(1)->GetName()) << "no undo ran";
    EXPECT_EQ(QStringLiteral("pending"), faxNameOnDevice(1));
    EXPECT_EQ(nullptr, current().pcFaxEntryMap().Lookup(77));
}

// A cancelled settings dialog refills nothing, while an accepted one with fromLargest set refills
// the list exactly once.
TEST_F(DocumentTest, TheViewsFollowConfirmedEnvironmentalSettings)
{
    ui.connectionChoices = {choice(kOffline)};
    ASSERT_TRUE(startDocument());
    const int fills = ui.fills;
    ASSERT_TRUE(document->runCommand(kCmdEnvironmentalSettings));
    EXPECT_EQ(fills, ui.fills) << "cancelled: nothing to show anew";
    ui.configurationAccepted = true;
    ui.configuration.fromLargest = true;
    ASSERT_TRUE(document->runCommand(kCmdEnvironmentalSettings));
    EXPECT_EQ(fills + 1, ui.fills);
}

// storeSettings records the PC Fax file in use as the last file name in the user info.
TEST_F(DocumentTest, ThePcFaxFileInUseIsRememberedForTheNextRun)
{
    ui.connectionChoices = {choice(kOffline)};
    ASSERT_TRUE(startDocument());
    const QString inUse = document->pcFaxFileName();
    document->storeSettings();
    EXPECT_EQ(inUse, userInfo.GetLastFileName());
}
// A distribution replaces each device's whole book, so Distribute waits for a book read from a
// device and still shown: going offline or a read that fails takes it away, and no device is sent
// the empty stand-in.
TEST_F(DocumentTest, DistributeNeedsABookReadFromADevice)
{
    startOnDevice();
    const QString demoName = faxNameOnDevice(1);
    EXPECT_TRUE(document->isCommandEnabled(kCmdDistribute));

    ui.connectionChoices = {choice(kOffline)};
    ASSERT_TRUE(document->runCommand(kCmdConnectToAnotherDevice));
    ASSERT_EQ(kOffline, document->destType());
    EXPECT_FALSE(document->isPrinterLoaded());
    EXPECT_FALSE(document->isCommandEnabled(kCmdDistribute));
    // The command is refused while no device book is loaded, so the distribution dialog never
    // opens.
    EXPECT_FALSE(document->runCommand(kCmdDistribute)) << "refused while no book is loaded";
    EXPECT_TRUE(ui.distributedBooks.isEmpty()) << "no book to distribute offline";
    AbifDestinationList destinations;
    ASSERT_TRUE(destinations.add(0, device.address().toStdU16String(), ABIF_NO_PASSWORD));
    // Calling distributePrinterBook directly also fails with InvalidCall, so nothing is sent to
    // the device.
    EXPECT_EQ(ResultCode::InvalidCall,
              document->distributePrinterBook(destinations.records(), destinations.count()));

    ui.connectionChoices = {choice(kNetwork, device.address())};
    ASSERT_TRUE(document->runCommand(kCmdConnectToAnotherDevice));
    EXPECT_TRUE(document->isCommandEnabled(kCmdDistribute)) << "read again";

    // The not-ready fault makes the update check fail, which unloads the book and disables
    // Distribute again.
    ASSERT_TRUE(device.setFaults(R"({"notReady": true})"));
    ASSERT_TRUE(document->runCommand(kCmdCheckForUpdate));
    EXPECT_FALSE(document->isPrinterLoaded());
    EXPECT_FALSE(document->isCommandEnabled(kCmdDistribute));
    EXPECT_FALSE(document->runCommand(kCmdDistribute)) << "refused while no book is loaded";
    EXPECT_TRUE(ui.distributedBooks.isEmpty());

    ASSERT_TRUE(device.setFaults(R"({"notReady": false})"));
    // Once the fault is cleared, the device still has the name read at the start, which shows
    // nothing was distributed.
    EXPECT_EQ(demoName, faxNameOnDevice(1)) << "the device's book is as it was";
}

// Distribute asks to save a changed printer book to the connected device first, and then opens
// the dialog with the book either way.
TEST_F(DocumentTest, DistributeOffersToSaveAChangedBookFirst)
{
    startOnDevice();
    ASSERT_TRUE(document->isCommandEnabled(kCmdDistribute));
    // No keeps the edit on the PC, leaving the device's name as it was. Yes saves to the connected
    // device first, which writes the new name. Either way the dialog opens.
    const struct
    {
        MessageAnswer answer;
        const char* name;
    } cases[] = {{MessageAnswer::No, "Kept on the PC"}, {MessageAnswer::Yes, "Saved first"}};
    const QString demoName = faxNameOnDevice(1);
    for (const auto& test : cases) {
        const QString name = QString::fromLatin1(test.name);
        editFax(1, name);
        // Cleared each round, so the check below sees only this round's question.
        messages.clear();
        messages.queueAnswer(test.answer);
        ASSERT_TRUE(document->runCommand(kCmdDistribute));
        EXPECT_EQ(QStringList{loadString(IDS_CONFIRM_OVERWRITE_DEVICE)}, messages.shownTexts());
        EXPECT_EQ(test.answer == MessageAnswer::Yes ? name : demoName, faxNameOnDevice(1)) << test.name;
    }
    // Each round opened the distribution dialog once, as distributedBooks counts.
    EXPECT_EQ(2, ui.distributedBooks.size());

    messages.clear();
    // The Yes round saved the book, so nothing is unsaved and Distribute opens the dialog without
    // asking.
    ASSERT_TRUE(document->runCommand(kCmdDistribute));
    EXPECT_TRUE(messages.shownTexts().isEmpty()) << "nothing unsaved: no question";
    EXPECT_EQ(3, ui.distributedBooks.size());
}
// One edit fills every fax group id from 1 to kMaxId. The new-group command then finds no free id,
// shows the maximum message and opens no editor.
TEST_F(DocumentTest, NoFreeIdEndsTheCommandWithItsMessage)
{
    startOnDevice();
    EditSteps full;
    for (quint16 id = 1; id <= CAdrGroupAioFax::kMaxId; ++id) {
        CAdrGroupAioFax group;
        group.SetId(id);
        group.SetName(QStringLiteral("G%1").arg(id));
        full.put(group);
    }
    ASSERT_TRUE(document->applyEdit(full));
    ASSERT_TRUE(document->runCommand(kCmdNewFaxGroup));
    EXPECT_EQ(QStringList{loadString(IDS_MAXIMUM_DATA_EXCEEDED)}, messages.shownTexts());
    EXPECT_EQ(0, ui.editorsShown);
}

TEST_F(DocumentTest, SubjectAndBodyAreOneStepWhenChanged)
{
    startOnDevice();
    // The address of the current state is kept, because a recorded step would make a different
    // current state.
    const CAdrData* before = &current();
    ui.subjectAndBodyEdit = [](CAdrSubComm&) { return true; };
    ASSERT_TRUE(document->runCommand(kCmdEmailMessageSettings));
    // The editor accepted but changed nothing, so no step was recorded.
    EXPECT_EQ(before, &current()) << "unchanged: nothing recorded";
    ui.subjectAndBodyEdit = [](CAdrSubComm& subjectAndBody) {
        subjectAndBody.subject = QStringLiteral("Scan from the office");
        return true;
    };
    // With a changed subject, one step is recorded, the new subject is stored and the printer book
    // is marked modified.
    ASSERT_TRUE(document->runCommand(kCmdEmailMessageSettings));
    CAdrSubComm stored;
    current().GetSubComm(&stored);
    EXPECT_EQ(QStringLiteral("Scan from the office"), stored.subject);
    EXPECT_TRUE(document->isPrinterModified());
}

} // namespace
