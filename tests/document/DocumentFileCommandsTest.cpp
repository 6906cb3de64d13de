/*
 * Tests for Import, Export, Backup and Restore, first on a document without a device, then on one
 * connected to the simulated device. File dialogs are scripted through ui.exchange, which both
 * supplies the chosen file and book and records what was offered, while ScriptedMessageBox records
 * each box shown and hands out queued answers. The checks look at the message boxes, history state
 * counts, changed marks and device activity to confirm that a refused, cancelled or unreadable
 * command leaves everything as it was, and that a completed one is a single undo step.
 */
#include "DocumentOnDevice.h"
#include "OfflineDocument.h"
#include "document/DocumentEdits.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QFile>
#include <QTemporaryDir>

namespace
{
// True only when the file opens and every byte is written, so a short write counts as a failure.
bool writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The message of a file command as the user sees it: text and icon.
struct Message
{
    StringId text;
    MessageIcon icon;
};

void expectOneMessage(const ScriptedMessageBox& messages, const Message& expected)
{
    // Exactly one box may appear; on failure every shown text, joined with '|', is printed so the
    // extra box can be identified.
    ASSERT_EQ(1, messages.shownBoxes().size()) << messages.shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(loadString(expected.text), messages.shownBoxes().first().text);
    EXPECT_EQ(expected.icon, messages.shownBoxes().first().icon);
}

// The import's message: its completion text, then how many rows were imported and skipped.
void expectImportCompleted(const ScriptedMessageBox& messages, int imported, int skipped)
{
    ASSERT_EQ(1, messages.shownBoxes().size()) << messages.shownTexts().join(QLatin1Char('|')).toStdString();
    // For 2 imported and 0 skipped the expected text is the completion string, a blank line, then
    // the counts string filled with "2" and "0".
    const QString counts = formatResource(loadString(IDS_IMPORT_RESULT_COUNTS),
                                          {QString::number(imported), QString::number(skipped)});
    EXPECT_EQ(loadString(IDS_IMPORT_COMPLETED) + QLatin1String("\n\n") + counts,
              messages.shownBoxes().first().text);
    EXPECT_EQ(MessageIcon::Information, messages.shownBoxes().first().icon);
}
// Shown without an icon whenever the chosen file cannot be read.
const Message kCannotRead{IDS_CANNOT_READ_FILE, MessageIcon::None};

// The document without a device, with a folder for the files it imports and exports.
class FileCommandsOffline : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(settings.isValid());
        ASSERT_TRUE(folder.isValid());
        document = startOfflineDocument(userInfo, ui);
        ASSERT_NE(nullptr, document);
    }

    // Runs Import on a file holding text, into book.
    void importText(const QByteArray& text, ExchangeBook book)
    {
        // Every call rewrites the same import.csv, and the message box log is cleared so only this
        // import's box is checked.
        const QString path = folder.filePath(QStringLiteral("import.csv"));
        ASSERT_TRUE(writeText(path, text));
        ui.exchange.m_importFile = path;
        ui.exchange.m_importBook = book;
        messages.clear();
        ASSERT_TRUE(document->runCommand(kCmdImport));
    }

    const CAdrData& current() const { return *document->history().GetCurrent(); }

    TemporaryHome home;
    SettingsSandbox settings;
    QTemporaryDir folder;
    CUserInfo userInfo;
    ScriptedMessageBox messages;
    ScriptedDocumentUi ui;
    std::unique_ptr<CAddressEditorDoc> document;
};

TEST_F(FileCommandsOffline, ImportAndExportAreEnabledButBackupAndRestoreNeedTheDevice)
{
    EXPECT_TRUE(document->isCommandEnabled(kCmdImport));
    EXPECT_TRUE(document->isCommandEnabled(kCmdExport));
    // Backup and Restore talk to the device, so offline both are off.
    EXPECT_FALSE(document->isCommandEnabled(kCmdBackup));
    EXPECT_FALSE(document->isCommandEnabled(kCmdRestore));
}

TEST_F(FileCommandsOffline, OfflineOnlyThePcFaxBookTakesAnImportAsOneUndoStep)
{
    const int statesBefore = document->history().stateCount();
    importText("Name,Fax Number\r\nAnna,0301234\r\n", ExchangeBook::Fax);
    // The printer's books are not offered; choosing one anyway ends the import as cancelled.
    EXPECT_EQ(std::optional<bool>(false), ui.exchange.m_importOfferedPrinter);
    // The cancelled fax import shows nothing, adds no state and leaves the fax book empty.
    EXPECT_TRUE(messages.shownBoxes().isEmpty());
    EXPECT_EQ(statesBefore, document->history().stateCount());
    EXPECT_TRUE(current().faxEntryMap().isEmpty());
    EXPECT_FALSE(document->isPrinterModified());

    // Two rows go into the empty PC Fax book at ids 1 and 2, so Ben ends up at 2.
    importText("Name,Fax Number\r\nAnna,0301234\r\nBen,0305678\r\n", ExchangeBook::PcFax);
    expectImportCompleted(messages, 2, 0);
    EXPECT_EQ(statesBefore + 1, document->history().stateCount());
    ASSERT_NE(nullptr, current().pcFaxEntryMap().Lookup(2));
    EXPECT_EQ(QStringLiteral("Ben"), current().pcFaxEntryMap().Lookup(2)->GetName());
    // Imported entries carry a changed mark, and only the PC Fax book is marked modified.
    EXPECT_NE(0, document->getChangedMark(BookKind::PcFax, 1));
    EXPECT_TRUE(document->isPcFaxModified());
    EXPECT_FALSE(document->isPrinterModified());
    EXPECT_EQ(QList<BookKind>{BookKind::PcFax}, ui.shownKinds);
    EXPECT_EQ(1, ui.refreshes);

    // The single undo step removes both imported entries.
    document->runCommand(kCmdUndo);
    EXPECT_TRUE(current().pcFaxEntryMap().isEmpty());
}

TEST_F(FileCommandsOffline, AnImportDialsInternationalNumbersWithTheStoredPrefix)
{
    // With prefix 011, "+49 (30) 123-4567" becomes "011" then "49", "30" and "123-4567" run
    // together.
    ASSERT_TRUE(userInfo.setInternationalPrefix(QStringLiteral("011")));
    importText("Name,Fax Number\r\nAnna,+49 (30) 123-4567\r\n", ExchangeBook::PcFax);
    ASSERT_NE(nullptr, current().pcFaxEntryMap().Lookup(1));
    EXPECT_EQ(QStringLiteral("0114930123-4567"), current().pcFaxEntryMap().Lookup(1)->getPhoneNumber())
        << "the plus dialled, blanks and brackets gone, the dash kept for the device";
}

TEST_F(FileCommandsOffline, AnImportThatYieldsNothingIsRecordedOnlyWhenTheBookHoldsEntries)
{
    struct Case
    {
        const char* what;
        bool bookHoldsEntries;
    };
    const Case cases[] = {{"empty book", false}, {"book with an entry", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh document for each case, so the first case starts from an empty book.
        document.reset();
        document = startOfflineDocument(userInfo, ui);
        ASSERT_NE(nullptr, document);
        if (c.bookHoldsEntries) {
            ASSERT_TRUE(addPcFaxEntry(*document, 1, QStringLiteral("Anna")));
        }
        // Saved, so that a mark afterwards comes from the import alone.
        ui.exchange.m_fileToSave = folder.filePath(QStringLiteral("book.abd"));
        // Saved through the scripted save dialog to book.abd.
        document->runCommand(kCmdSavePcFax);
        ASSERT_FALSE(document->isPcFaxModified());
        const int statesBefore = document->history().stateCount();

        importText("Name,Fax Number\r\n", ExchangeBook::PcFax);
        expectImportCompleted(messages, 0, 0);
        // A header-only file adds one state when the book held entries and none when it was empty,
        // and the modified mark follows the same rule.
        EXPECT_EQ(statesBefore + (c.bookHoldsEntries ? 1 : 0), document->history().stateCount());
        EXPECT_EQ(c.bookHoldsEntries, document->isPcFaxModified());
    }
}

TEST_F(FileCommandsOffline, AReviewCancelledStoresNothingAndSkippedRowsAreOffered)
{
    const int statesBefore = document->history().stateCount();
    // Rejecting the review shows no box and stores nothing.
    ui.exchange.m_acceptReview = false;
    importText("Name,Fax Number\r\nAnna,0301234\r\n", ExchangeBook::PcFax);
    EXPECT_TRUE(messages.shownBoxes().isEmpty());
    EXPECT_EQ(statesBefore, document->history().stateCount());
    EXPECT_FALSE(document->isPcFaxModified());

    ui.exchange.m_acceptReview = true;
    importText("Name,Fax Number\r\nAnna,0301234\r\nBen,\r\n", ExchangeBook::PcFax);
    expectImportCompleted(messages, 1, 1);
    ASSERT_EQ(1, ui.reportedSkippedRows.size());
    EXPECT_EQ(3, ui.reportedSkippedRows.first().line);
    EXPECT_EQ(QStringLiteral("Ben"), ui.reportedSkippedRows.first().name);
    EXPECT_EQ(loadString(IDS_SKIP_NO_NUMBER), ui.reportedSkippedRows.first().reason);
}

TEST_F(FileCommandsOffline, CancelledOrUnreadableImportsLeaveEverythingAsItWas)
{
    // No file chosen: the command still reports it ran, but shows no box.
    ui.exchange.m_importFile.reset();
    ASSERT_TRUE(document->runCommand(kCmdImport));
    EXPECT_TRUE(messages.shownBoxes().isEmpty());

    const int statesBefore = document->history().stateCount();
    // A path that does not exist yields the cannot-read message, and nothing is stored.
    ui.exchange.m_importFile = folder.filePath(QStringLiteral("missing.csv"));
    ASSERT_TRUE(document->runCommand(kCmdImport));
    expectOneMessage(messages, kCannotRead);
    EXPECT_EQ(statesBefore, document->history().stateCount());
    EXPECT_FALSE(document->isPcFaxModified());
}

TEST_F(FileCommandsOffline, AnExportedPcFaxBookImportsBackAsItWas)
{
    for (const quint16 id : {1, 2, 3}) {
        CAdrMemberPcFax entry;
        entry.SetId(id);
        // Quotes, commas, non-ASCII letters and line breaks are all characters the CSV round trip
        // has to carry through unchanged.
        entry.SetName(QStringLiteral("Entry \"%1\", Ünïcode").arg(id));
        entry.setPhoneNumber(QStringLiteral("0301234%1").arg(id));
        entry.setCompany(QStringLiteral("Firm, %1").arg(id));
        entry.setNote(QStringLiteral("two\nlines %1").arg(id));
        EditSteps steps;
        steps.put(entry);
        ASSERT_TRUE(document->applyEdit(steps));
    }
    CAdrData exported;
    // A snapshot taken before the export, which each re-imported entry is compared against.
    document->history().CopyCurrentTo(&exported);

    ExportChoice choice;
    choice.source = ExchangeBook::PcFax;
    choice.fileName = folder.filePath(QStringLiteral("export.csv"));
    ui.exchange.m_exportChoice = choice;
    ASSERT_TRUE(document->runCommand(kCmdExport));
    // Offline, the export dialog does not offer the printer's books.
    EXPECT_EQ(std::optional<bool>(false), ui.exchange.m_exportOfferedPrinter);
    expectOneMessage(messages, {IDS_EXPORT_COMPLETED, MessageIcon::Information});

    // The Yes answer to the question about unsaved changes.
    messages.queueAnswer(MessageAnswer::Yes); // a new PC Fax book, the changes dropped
    ASSERT_TRUE(document->runCommand(kCmdNewPcFaxFile));
    ASSERT_TRUE(current().pcFaxEntryMap().isEmpty());
    ui.exchange.m_importFile = choice.fileName;
    ui.exchange.m_importBook = ExchangeBook::PcFax;
    messages.clear();
    ASSERT_TRUE(document->runCommand(kCmdImport));
    expectImportCompleted(messages, 3, 0);
    for (const quint16 id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        const CAdrMemberPcFax* imported = current().pcFaxEntryMap().Lookup(id);
        ASSERT_NE(nullptr, imported);
        // Each entry comes back at the same id and equal in every field, and no extra id 4
        // appears.
        EXPECT_TRUE(imported->IsEqual(exported.pcFaxEntryMap().Lookup(id)));
    }
    EXPECT_EQ(nullptr, current().pcFaxEntryMap().Lookup(4));
}

TEST_F(FileCommandsOffline, AFailedExportSaysSo)
{
    ExportChoice choice;
    // The folder does not exist, so the write fails and the cannot-write message appears.
    choice.fileName = folder.filePath(QStringLiteral("no-such-folder/export.csv"));
    ui.exchange.m_exportChoice = choice;
    ASSERT_TRUE(document->runCommand(kCmdExport));
    expectOneMessage(messages, {IDS_CANNOT_WRITE_FILE, MessageIcon::None});
}

// The document on the simulated device, with a folder for backups.
class FileCommandsOnDevice : public DocumentOnDevice
{
protected:
    void SetUp() override
    {
        DocumentOnDevice::SetUp();
        ASSERT_TRUE(folder.isValid());
        // Both the backups and the restores in these tests use this one file.
        backupPath = folder.filePath(QStringLiteral("book.abk"));
    }

    // Renames fax entry 1 as one edit.
    void renameFaxEntry(const QString& name)
    {
        // Copies entry 1 from the current state; the device book must hold it.
        CAdrMemberAioFax entry(*current().faxEntryMap().Lookup(1));
        entry.SetName(name);
        EditSteps steps;
        steps.put(entry);
        ASSERT_TRUE(document->applyEdit(steps));
    }

    void backUp(MessageAnswer saveFirst)
    {
        messages.clear();
        // Queues the answer to the save-first question and checks that Backup is on before running
        // it.
        messages.queueAnswer(saveFirst);
        ui.exchange.m_fileToSave = backupPath;
        ASSERT_TRUE(document->isCommandEnabled(kCmdBackup));
        ASSERT_TRUE(document->runCommand(kCmdBackup));
    }

    void restore()
    {
        messages.clear();
        ui.exchange.m_fileToOpen = backupPath;
        ASSERT_TRUE(document->isCommandEnabled(kCmdRestore));
        ASSERT_TRUE(document->runCommand(kCmdRestore));
    }

    // Assumes the id exists in the fax book.
    QString faxName(quint16 id) const { return current().faxEntryMap().Lookup(id)->GetName(); }

    QTemporaryDir folder;
    QString backupPath;
};

TEST_F(FileCommandsOnDevice, ABackupAnsweredNoHoldsTheUnsavedStateAndLeavesTheDevice)
{
    // Answered No: the backup holds the unsaved "Unsaved", the device sees no activity and the
    // book stays modified.
    renameFaxEntry(QStringLiteral("Unsaved"));
    const int deviceCalls = ui.deviceActivities.size();
    backUp(MessageAnswer::No);
    // The save-first question as Yes/No without an icon, followed by the completion box.
    ASSERT_EQ(2, messages.shownBoxes().size());
    EXPECT_EQ(loadString(IDS_CONFIRM_OVERWRITE_DEVICE), messages.shownBoxes().first().text);
    EXPECT_EQ(MessageButtons::YesNo, messages.shownBoxes().first().buttons);
    EXPECT_EQ(MessageIcon::None, messages.shownBoxes().first().icon);
    EXPECT_EQ(loadString(IDS_BACKUP_COMPLETED), messages.shownBoxes().last().text);
    EXPECT_EQ(deviceCalls, ui.deviceActivities.size());
    EXPECT_TRUE(document->isPrinterModified());

    renameFaxEntry(QStringLiteral("Later"));
    // Restoring replaces "Later" with the "Unsaved" name that the backup held.
    restore();
    EXPECT_EQ(QStringLiteral("Unsaved"), faxName(1));
}

TEST_F(FileCommandsOnDevice, ABackupAnsweredYesSavesFirst)
{
    renameFaxEntry(QStringLiteral("Saved"));
    const int deviceCalls = ui.deviceActivities.size();
    // Answered Yes: the save adds one device activity and clears the modified mark.
    backUp(MessageAnswer::Yes);
    EXPECT_EQ(deviceCalls + 1, ui.deviceActivities.size());
    EXPECT_FALSE(document->isPrinterModified());
    EXPECT_EQ(loadString(IDS_BACKUP_COMPLETED), messages.shownBoxes().last().text);
}

TEST_F(FileCommandsOnDevice, ARestoreMarksWhatDiffersAndLeavesTheDeviceForTheNextSave)
{
    struct Case
    {
        const char* what;
        TreeNodeKind shown;
        bool selectsPrinterBook;
    };
    // With the PC Fax book or E-mail node shown, a restore selects the printer book node; with the
    // printer book or root shown, it refreshes that node instead.
    const Case cases[] = {
        {"PC Fax Address Book shown", TreeNodeKind::NODE_PCFAX_BOOK, true},
        {"E-mail shown", TreeNodeKind::NODE_EMAIL, true},
        {"Printer Address Book shown", TreeNodeKind::NODE_PRINTER_BOOK, false},
        {"Address Books shown", TreeNodeKind::NODE_ROOT, false},
    };
    // One backup of the unchanged book serves every case.
    backUp(MessageAnswer::No);
    const QString original = faxName(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renameFaxEntry(QStringLiteral("Changed"));
        // Saving "Changed" to the device makes entry 1 differ from the backup.
        ASSERT_TRUE(document->runCommand(kCmdSavePrinter));
        ASSERT_FALSE(document->isPrinterModified());
        ui.selectedNode = c.shown;
        ui.nodeSelections = 0;
        ui.refreshes = 0;
        const int deviceCalls = ui.deviceActivities.size();
        const int statesBefore = document->history().stateCount();

        restore();
        expectOneMessage(messages, {IDS_RESTORE_COMPLETED, MessageIcon::Information});
        EXPECT_EQ(original, faxName(1));
        // Only entry 1 differs from the backup, so only it is marked; entry 2 stays at 0.
        EXPECT_NE(0, document->getChangedMark(BookKind::Fax, 1));
        EXPECT_EQ(0, document->getChangedMark(BookKind::Fax, 2));
        EXPECT_TRUE(document->isPrinterModified());
        // Restore writes nothing to the device; the book stays modified for the next save.
        EXPECT_EQ(deviceCalls, ui.deviceActivities.size());
        // The history holds at most kMaxStates, so the count grows by one only until it reaches
        // that cap.
        EXPECT_EQ(std::min(statesBefore + 1, int(CAdrHistory::kMaxStates)), document->history().stateCount());
        EXPECT_EQ(c.selectsPrinterBook ? 1 : 0, ui.nodeSelections);
        EXPECT_EQ(c.selectsPrinterBook ? 0 : 1, ui.refreshes);
        EXPECT_EQ(c.selectsPrinterBook ? TreeNodeKind::NODE_PRINTER_BOOK : c.shown, ui.selectedNode);
    }
}

TEST_F(FileCommandsOnDevice, AnUnreadableBackupIsReportedAndRestoresNothing)
{
    // A file that is not a backup fails the restore with the cannot-read message and adds no
    // state.
    ASSERT_TRUE(writeText(backupPath, "not a backup"));
    const int statesBefore = document->history().stateCount();
    restore();
    expectOneMessage(messages, kCannotRead);
    EXPECT_EQ(statesBefore, document->history().stateCount());
    EXPECT_FALSE(document->isPrinterModified());
}

// A backup whose server entry holds a password the device refuses is refused whole: the books,
// the history and the marks stay as they were, and the message names the entry, never the password.
TEST_F(FileCommandsOnDevice, ABackupWithAPasswordTheDeviceRefusesRestoresNothing)
{
    const QString password = QStringLiteral("p\u00e4sswort");
    CAdrMemberAioServer server;
    // Server 1 in the device book is given the password and saved back.
    ASSERT_EQ(kAdrOk, current().GetServer(1, &server, nullptr));
    server.setLoginPassword(password);
    EditSteps steps;
    steps.putServer(server, nullptr);
    ASSERT_TRUE(document->applyEdit(steps));
    backUp(MessageAnswer::No);
    ASSERT_EQ(loadString(IDS_BACKUP_COMPLETED), messages.shownBoxes().last().text);

    // Renamed after the backup, so any partial restore would show in the fax book or its marks.
    renameFaxEntry(QStringLiteral("After the backup"));
    CAdrData before;
    document->history().CopyCurrentTo(&before);
    const int statesBefore = document->history().stateCount();
    const int markBefore = document->getChangedMark(BookKind::Fax, 1);
    const int deviceCalls = ui.deviceActivities.size();
    restore();
    ASSERT_EQ(1, messages.shownBoxes().size());
    const QString message = messages.shownBoxes().first().text;
    // The message is built from the id "1", the server's name and the password field's label.
    EXPECT_EQ(formatResource(loadString(IDS_BACKUP_SERVER_REFUSED),
                             {QStringLiteral("1"), server.GetName(), loadString(IDS_LOGIN_PASSWORD)}),
              message);
    EXPECT_FALSE(message.contains(password));
    EXPECT_EQ(MessageIcon::Warning, messages.shownBoxes().first().icon);
    CAdrData after;
    document->history().CopyCurrentTo(&after);
    // Both the fax book and the servers must match the snapshot taken before the restore.
    EXPECT_TRUE(after.IsEqualFax(&before));
    EXPECT_TRUE(after.IsEqualServers(&before));
    EXPECT_EQ(QStringLiteral("After the backup"), faxName(1));
    EXPECT_EQ(statesBefore, document->history().stateCount());
    EXPECT_EQ(markBefore, document->getChangedMark(BookKind::Fax, 1));
    EXPECT_EQ(deviceCalls, ui.deviceActivities.size());
    EXPECT_TRUE(document->isPrinterModified());
}

TEST_F(FileCommandsOnDevice, AnImportIntoTheFaxBookIsOneUndoStepShownInTheFaxNode)
{
    const QString path = folder.filePath(QStringLiteral("fax.csv"));
    ASSERT_TRUE(writeText(path, "Name,Fax Number\r\nAnna,0301234\r\nBen,0305678\r\n"));
    ui.exchange.m_importFile = path;
    ui.exchange.m_importBook = ExchangeBook::Fax;
    CAdrData before;
    document->history().CopyCurrentTo(&before);
    messages.clear();
    ASSERT_TRUE(document->runCommand(kCmdImport));
    // On the device, the import dialog offers the printer's books.
    EXPECT_EQ(std::optional<bool>(true), ui.exchange.m_importOfferedPrinter);
    expectImportCompleted(messages, 2, 0);
    EXPECT_EQ(QList<BookKind>{BookKind::Fax}, ui.shownKinds);
    EXPECT_TRUE(document->isPrinterModified());
    EXPECT_FALSE(document->isPcFaxModified());
    EXPECT_EQ(0, document->getChangedMark(BookKind::Fax, 1)); // the demo's entries stay as they were
    int imported = 0;
    // Every id present after the import but absent before counts as imported and must carry a
    // mark.
    for (quint16 id = 1; id <= CAdrMemberAioFax::kMaxId; ++id) {
        if (!before.faxEntryMap().Lookup(id) && current().faxEntryMap().Lookup(id)) {
            ++imported;
            EXPECT_NE(0, document->getChangedMark(BookKind::Fax, id));
        }
    }
    EXPECT_EQ(2, imported);

    // Undo restores exactly the set of fax ids held before the import.
    document->runCommand(kCmdUndo);
    for (quint16 id = 1; id <= CAdrMemberAioFax::kMaxId; ++id)
        EXPECT_EQ(before.faxEntryMap().Lookup(id) != nullptr, current().faxEntryMap().Lookup(id) != nullptr);
}
TEST_F(FileCommandsOnDevice, WithIdsFromTheLargestAndId200TakenNoFaxEntryIsImported)
{
    // New ids counted down from the largest, with 200 occupied, so the single row is skipped: 0
    // imported, 1 skipped.
    useIdsFromLargest();
    CAdrMemberAioFax last;
    last.SetId(200);
    last.SetName(QStringLiteral("Last"));
    last.setPhoneNumber(QStringLiteral("0300000"));
    EditSteps steps;
    steps.put(last);
    ASSERT_TRUE(document->applyEdit(steps));
    CAdrData before;
    document->history().CopyCurrentTo(&before);

    const QString path = folder.filePath(QStringLiteral("fax.csv"));
    ASSERT_TRUE(writeText(path, "Name,Fax Number\r\nAnna,0301234\r\n"));
    ui.exchange.m_importFile = path;
    ui.exchange.m_importBook = ExchangeBook::Fax;
    messages.clear();
    ASSERT_TRUE(document->runCommand(kCmdImport));
    expectImportCompleted(messages, 0, 1);
    // No fax id is gained or lost by the skipped import.
    for (quint16 id = 1; id <= CAdrMemberAioFax::kMaxId; ++id)
        EXPECT_EQ(before.faxEntryMap().Lookup(id) != nullptr, current().faxEntryMap().Lookup(id) != nullptr)
            << id;
}
} // namespace
