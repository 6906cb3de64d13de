// What a save would change on the device, the audit log's line for every write to a device (saves
// that succeed and fail, and each device of a distribution) and the snapshot of the book each
// write replaced, put back through Device History.
#include "DocumentEdits.h"
#include "DocumentOnDevice.h"
#include "abxchg/AbifDestinationList.h"
#include "document/EditSteps.h"
#include "exchange/AdrInputOutput.h"
#include "exchange/AuditFields.h"
#include "exchange/AuditLog.h"
#include "exchange/LibrarySet.h"
#include "exchange/PrinterBookSend.h"
#include "exchange/RecordConversion.h"
#include "exchange/ServerEntryRules.h"
#include "support/FileModes.h"
#include "support/LibrarySupport.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iterator>
#include <vector>

namespace
{
// Credentials put into the added server entry. The tests look for both in the raw log file to show
// that neither is written there.
constexpr auto kLoginName = "scan-operator";
constexpr auto kPassword = "Secret-4711";

class DocumentAuditTest : public DocumentOnDevice
{
protected:
    void SetUp() override
    {
        DocumentOnDevice::SetUp();
        // Attached after the base SetUp, which provides document. Every device write from here on
        // is logged to this file.
        document->setAuditLog(log);
    }

    // Renames fax 1, adds server 3 with a login and password and removes e-mail entry 5, which
    // leaves e-mail group 2 too.
    void editThreeKinds()
    {
        // All three edits go into one step list and a single applyEdit.
        EditSteps steps;
        CAdrMemberAioFax fax;
        ASSERT_EQ(kAdrOk, current().Get(1, &fax));
        fax.SetName(QStringLiteral("Renamed"));
        steps.put(fax);
        steps.putServer(archiveServer(QLatin1String(kLoginName), QLatin1String(kPassword)), nullptr);
        steps.remove(BookKind::Mail, 5);
        ASSERT_TRUE(document->applyEdit(steps));
    }

    QByteArray logBytes() const
    {
        // Reads the raw file bytes, so a secret in any field or key is caught. An unreadable file
        // gives an empty array.
        QFile file(log.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void expectCounts(const AuditEntry& entry, const QString& kind, int added, int changed,
                             int removed)
    {
        // An ASSERT here returns only from this helper when kind has no counts, and the caller
        // carries on.
        SCOPED_TRACE(kind.toStdString());
        ASSERT_TRUE(entry.counts.contains(kind));
        EXPECT_EQ(added, entry.counts.value(kind).added);
        EXPECT_EQ(changed, entry.counts.value(kind).changed);
        EXPECT_EQ(removed, entry.counts.value(kind).removed);
    }

    static PrinterBook bookOf(const CAdrData& books)
    {
        // Converts a CAdrData into the PrinterBook form that printerBookOn returns, so a restored
        // snapshot can be compared with a device's book. A conversion failure is reported, but a
        // book is still returned.
        const LibrarySet set;
        EXPECT_EQ(ResultCode::Ok, AddPrinterKinds(set.get(), books));
        return printerBook(set.get());
    }

    // The log lives in the test's home. Its folder is also where the snapshots folder goes, which
    // the last test blocks.
    AuditLog log{home.filePath(QStringLiteral("audit/audit.jsonl"))};
};

TEST_F(DocumentAuditTest, ShowChangesListsWhatTheSaveWillWriteAndNothingAfterIt)
{
    ASSERT_TRUE(document->isCommandEnabled(kCmdShowChanges));
    EXPECT_TRUE(document->printerChanges().isEmpty()) << "the book is as read from the device";
    editThreeKinds();
    ASSERT_TRUE(document->runCommand(kCmdShowChanges));
    ASSERT_EQ(1, ui.shownChanges.size());
    const BookDifference& shown = ui.shownChanges.first();
    const struct
    {
        BookKind kind;
        quint16 id;
        ChangeType type;
    } expected[] = {{BookKind::Fax, 1, ChangeType::Changed},
                    {BookKind::Mail, 5, ChangeType::Removed},
                    {BookKind::MailGroup, 2, ChangeType::Changed},
                    {BookKind::Server, 3, ChangeType::Added}};
    // The size is checked first so the loop below only indexes expected within bounds. Records
    // come in kind order: fax, mail, mail group, server.
    ASSERT_EQ(int(std::size(expected)), shown.records.size());
    for (int i = 0; i < shown.records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].kind, shown.records.at(i).kind);
        EXPECT_EQ(expected[i].id, shown.records.at(i).id);
        EXPECT_EQ(expected[i].type, shown.records.at(i).type);
    }

    ASSERT_TRUE(document->runCommand(kCmdSavePrinter));
    EXPECT_TRUE(document->printerChanges().isEmpty()) << "the device now holds what was shown";
}

TEST_F(DocumentAuditTest, SaveAppendsOneLineWithItsCountsAndNoSecret)
{
    editThreeKinds();
    ASSERT_TRUE(document->runCommand(kCmdSavePrinter));

    const QList<AuditEntry> entries = log.read();
    ASSERT_EQ(1, entries.size());
    const AuditEntry& entry = entries.first();
    EXPECT_EQ(QStringLiteral("save"), entry.command);
    EXPECT_EQ(QStringLiteral("program"), entry.source);
    EXPECT_EQ(device.address(), entry.deviceAddress);
    EXPECT_EQ(localUserName(), entry.user);
    EXPECT_FALSE(entry.user.isEmpty());
    EXPECT_EQ(QStringLiteral("ok"), entry.result);
    // Only kinds with a change appear, in this order.
    EXPECT_EQ((QStringList{QStringLiteral("email"), QStringLiteral("emailGroup"), QStringLiteral("fax"),
                           QStringLiteral("server")}),
              entry.counts.keys());
    expectCounts(entry, QStringLiteral("fax"), 0, 1, 0);
    expectCounts(entry, QStringLiteral("email"), 0, 0, 1);
    expectCounts(entry, QStringLiteral("emailGroup"), 0, 1, 0);
    expectCounts(entry, QStringLiteral("server"), 1, 0, 0);
    // qAbs lets the logged time lie up to 60 seconds either side of now.
    EXPECT_LE(qAbs(entry.time.secsTo(QDateTime::currentDateTimeUtc())), 60);

    const QByteArray bytes = logBytes();
    EXPECT_FALSE(bytes.contains(kPassword));
    EXPECT_FALSE(bytes.contains(kLoginName));

    // A save with nothing to write still reached the device, and says so.
    ASSERT_TRUE(document->runCommand(kCmdSavePrinter));
    // A second line is added, and it has no counts at all.
    ASSERT_EQ(2, log.read().size());
    EXPECT_TRUE(log.read().last().counts.isEmpty());
}

TEST_F(DocumentAuditTest, FailedSaveAppendsItsFailure)
{
    editThreeKinds();
    // Stopping the simulator makes the save fail.
    device.stop();
    // The command still reports that it ran; the failure shows only in the log.
    ASSERT_TRUE(document->runCommand(kCmdSaveAll));

    const QList<AuditEntry> entries = log.read();
    ASSERT_EQ(1, entries.size());
    EXPECT_EQ(QStringLiteral("save"), entries.first().command);
    // Any result but ok is accepted here, while the counts still record the server the save meant
    // to add.
    EXPECT_NE(QStringLiteral("ok"), entries.first().result);
    EXPECT_NE(QStringLiteral("ok"), entries.first().result);
    expectCounts(entries.first(), QStringLiteral("server"), 1, 0, 0);
    EXPECT_FALSE(logBytes().contains(kPassword));
}

TEST_F(DocumentAuditTest, DistributionCountsWhatChangedOnEachDeviceRemovalsIncluded)
{
    editThreeKinds();
    messages.queueAnswer(MessageAnswer::No); // send without saving the connected device first
    ASSERT_TRUE(document->runCommand(kCmdDistribute));
    // The command hands one book to the distribution UI, and the test then sends that book itself.
    ASSERT_EQ(1, ui.distributedBooks.size());
    DeviceSimulator other;
    // A second device, which starts with an empty book.
    ASSERT_TRUE(
        startSimulator(other, {QStringLiteral("--snmp-port"), QStringLiteral("0")}, 1, device.port()));
    const PrinterBookSend& book = *ui.distributedBooks.first();
    const DeviceWriteOutcome sent = book.sendTo(other.address(), -1);
    EXPECT_EQ(quint32(ABIF_OK), sent.result);
    // A successful send keeps the book it replaced.
    EXPECT_FALSE(sent.snapshot.isEmpty());
    other.stop();
    // The same address after stop: nothing could be read, so there is no snapshot and the result
    // is a failure.
    const DeviceWriteOutcome unreached = book.sendTo(other.address(), -1);
    EXPECT_NE(quint32(ABIF_OK), unreached.result);
    EXPECT_TRUE(unreached.snapshot.isEmpty()) << "nothing was read, so nothing was kept";

    // The document's own distribution call records its devices the same way.
    const PrinterBook deviceBefore = printerBookOn(device.address());
    AbifDestinationList destinations;
    ASSERT_TRUE(destinations.add(0, device.address().toStdU16String(), ABIF_NO_PASSWORD));
    // Writes the document's book to the connected device, which adds the third log entry.
    ASSERT_EQ(ResultCode::Ok, document->distributePrinterBook(destinations.records(), destinations.count()));

    const QList<AuditEntry> entries = log.read();
    ASSERT_EQ(3, entries.size());
    struct Count
    {
        const char* kind;
        int added;
        int changed;
        int removed;
    };
    const struct
    {
        QString address;
        bool written;
        std::vector<Count> counts;
    } expected[] = {
        // An empty device gets the whole book: the demo book less e-mail 5, with server 3.
        {other.address(),
         true,
         {{"fax", 8, 0, 0},
          {"faxGroup", 2, 0, 0},
          {"email", 4, 0, 0},
          {"emailGroup", 2, 0, 0},
          {"server", 3, 0, 0},
          {"subjectBody", 0, 1, 0}}},
        // A device that could not be read is neither written nor counted.
        {other.address(), false, {}},
        // The connected device holds the demo book: it loses e-mail 5, and sees the rest change.
        {device.address(),
         true,
         {{"fax", 0, 1, 0}, {"email", 0, 0, 1}, {"emailGroup", 0, 1, 0}, {"server", 1, 0, 0}}},
    };
    for (int i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        const AuditEntry& entry = entries.at(i);
        EXPECT_EQ(QStringLiteral("distribute"), entry.command);
        EXPECT_EQ(expected[i].address, entry.deviceAddress);
        // written holds exactly when the result is ok, and also exactly when a snapshot name was
        // kept.
        EXPECT_EQ(expected[i].written, entry.result == QLatin1String("ok")) << entry.result.toStdString();
        EXPECT_EQ(expected[i].written, !entry.snapshot.isEmpty());
        // Equal sizes, plus a check of each named kind, mean no other kind was counted.
        EXPECT_EQ(int(expected[i].counts.size()), entry.counts.size());
        for (const Count& count : expected[i].counts)
            expectCounts(entry, QLatin1String(count.kind), count.added, count.changed, count.removed);
    }
    // The log's first snapshot is the same one that sendTo returned.
    EXPECT_EQ(sent.snapshot, entries.first().snapshot);
    EXPECT_FALSE(logBytes().contains(kPassword));
    EXPECT_FALSE(logBytes().contains(kLoginName));
    // The snapshot holds the book the device had before: putting it back gives it again.
    CAdrData kept;
    RefusedServerEntry refused;
    const DeviceWriteJournal journal(QStringLiteral("program"), log);
    // Reads the last entry's snapshot file back into kept. The restored book must equal the
    // device's book from before that write.
    ASSERT_EQ(ResultCode::Ok, CAdrInputOutput::RestoreFrom(
                                  journal.snapshots().fileOf(entries.last().snapshot), &kept, refused));
    EXPECT_EQ(deviceBefore, bookOf(kept));
}

TEST_F(DocumentAuditTest, DeviceHistoryRestoresTheBookBeforeASaveExactlyAfterShowingItsChanges)
{
    const PrinterBook original = printerBookOn(device.address());
    editThreeKinds();
    ASSERT_TRUE(document->runCommand(kCmdSavePrinter));
    ASSERT_FALSE(original == printerBookOn(device.address()));

    const QList<AuditEntry> saves = log.read();
    ASSERT_EQ(1, saves.size());
    const QString snapshot = saves.first().snapshot;
    const DeviceWriteJournal journal(QStringLiteral("program"), log);
    const QString file = journal.snapshots().fileOf(snapshot);
    ASSERT_FALSE(file.isEmpty()) << snapshot.toStdString();
    // The snapshot file is readable and writable by its owner only, and its folder is open to its
    // owner only.
    EXPECT_EQ(0600u, permissionsOf(file));
    EXPECT_EQ(0700u, permissionsOf(QFileInfo(file).absolutePath()));

    ASSERT_TRUE(document->isCommandEnabled(kCmdDeviceHistory));
    // Picks the first listed write's snapshot; after a single save, that is the only one.
    ui.chooseWrite = [](const QList<AuditEntry>& writes) { return writes.first().snapshot; };
    messages.queueAnswer(MessageAnswer::Yes); // save the restored book now
    ASSERT_TRUE(document->runCommand(kCmdDeviceHistory));

    ASSERT_EQ(1, ui.shownHistories.size());
    EXPECT_EQ(device.address(), ui.shownHistories.first().first);
    ASSERT_EQ(1, ui.shownHistories.first().second.size());
    EXPECT_EQ(snapshot, ui.shownHistories.first().second.first().snapshot);
    ASSERT_EQ(1, ui.shownChanges.size()) << "the changes are shown before the save";
    EXPECT_FALSE(ui.shownChanges.first().isEmpty());
    // The device holds the book from before the save again, and the document matches it with no
    // unsaved change.
    EXPECT_EQ(original, printerBookOn(device.address()));
    EXPECT_FALSE(document->isPrinterModified());
    EXPECT_TRUE(document->printerChanges().isEmpty());

    // The restore is a write like any other: it can be undone in turn, and the newest comes first.
    const QList<AuditEntry> writes = log.read();
    // The restore logged its own write with a new snapshot, so it can be undone in turn.
    ASSERT_EQ(2, writes.size());
    EXPECT_FALSE(writes.last().snapshot.isEmpty());
    EXPECT_NE(snapshot, writes.last().snapshot);
    // Cleared before the second run, which is used here only to read the listing, newest first.
    ui.chooseWrite = {};
    ASSERT_TRUE(document->runCommand(kCmdDeviceHistory));
    ASSERT_EQ(2, ui.shownHistories.last().second.size());
    EXPECT_EQ(writes.last().snapshot, ui.shownHistories.last().second.first().snapshot);
}

TEST_F(DocumentAuditTest, DeclinedRestoreLeavesTheDeviceAndKeepsTheBookLoadedForLater)
{
    editThreeKinds();
    ASSERT_TRUE(document->runCommand(kCmdSavePrinter));
    const PrinterBook saved = printerBookOn(device.address());
    ui.chooseWrite = [](const QList<AuditEntry>& writes) { return writes.first().snapshot; };
    // Declines saving the restored book.
    messages.queueAnswer(MessageAnswer::No);
    ASSERT_TRUE(document->runCommand(kCmdDeviceHistory));
    // The device is unchanged, but the restored book stays loaded as an unsaved change, and no
    // line is added to the log.
    EXPECT_EQ(saved, printerBookOn(device.address()));
    EXPECT_TRUE(document->isPrinterModified());
    EXPECT_FALSE(document->printerChanges().isEmpty());
    EXPECT_EQ(1, log.read().size()) << "nothing was written";
}

TEST_F(DocumentAuditTest, AWriteWhoseBookCannotBeKeptIsRefusedAndLoggedAsFailed)
{
    // A file where the snapshots' folder belongs: no snapshot can be kept there.
    QFile blocker(QFileInfo(log.path()).absolutePath() + QStringLiteral("/snapshots"));
    // The audit folder may not exist before the first write, so it is made before the blocker file
    // is created inside it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(log.path()).absolutePath()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const PrinterBook original = printerBookOn(device.address());
    editThreeKinds();

    // The command runs, but no snapshot can be kept, so nothing is written. The device keeps its
    // book, the edits stay unsaved and the message names the blocking path.
    ASSERT_TRUE(document->runCommand(kCmdSavePrinter));
    EXPECT_EQ(original, printerBookOn(device.address()));
    EXPECT_TRUE(document->isPrinterModified());
    ASSERT_FALSE(messages.shownTexts().isEmpty());
    EXPECT_TRUE(messages.shownTexts().last().contains(blocker.fileName()))
        << messages.shownTexts().last().toStdString();

    const QList<AuditEntry> entries = log.read();
    ASSERT_EQ(1, entries.size());
    // The refusal is logged with the SnapshotFailed result and without a snapshot name.
    EXPECT_EQ(auditResult(ResultCode::SnapshotFailed), entries.first().result);
    EXPECT_TRUE(entries.first().snapshot.isEmpty());
}

} // namespace
