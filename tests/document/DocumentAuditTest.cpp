// What a save would change on the device, and the audit log's line for every write to a device:
// saves that succeed and fail, and each device of a distribution.
#include "DocumentEdits.h"
#include "DocumentOnDevice.h"
#include "abxchg/AbifDestinationList.h"
#include "document/EditSteps.h"
#include "exchange/AuditFields.h"
#include "exchange/AuditLog.h"
#include "exchange/PrinterBookSend.h"
#include "support/QtPrinters.h"

#include <QFile>

#include <iterator>

namespace
{
constexpr auto kLoginName = "scan-operator";
constexpr auto kPassword = "Secret-4711";

class DocumentAuditTest : public DocumentOnDevice
{
protected:
    void SetUp() override
    {
        DocumentOnDevice::SetUp();
        document->setAuditLog(log);
    }

    // Renames fax 1, adds server 3 with a login and password and removes e-mail entry 5, which
    // leaves e-mail group 2 too.
    void editThreeKinds()
    {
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
        QFile file(log.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void expectCounts(const AuditEntry& entry, const QString& kind, int added, int changed,
                             int removed)
    {
        SCOPED_TRACE(kind.toStdString());
        ASSERT_TRUE(entry.counts.contains(kind));
        EXPECT_EQ(added, entry.counts.value(kind).added);
        EXPECT_EQ(changed, entry.counts.value(kind).changed);
        EXPECT_EQ(removed, entry.counts.value(kind).removed);
    }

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
    EXPECT_EQ((QStringList{QStringLiteral("email"), QStringLiteral("emailGroup"), QStringLiteral("fax"),
                           QStringLiteral("server")}),
              entry.counts.keys());
    expectCounts(entry, QStringLiteral("fax"), 0, 1, 0);
    expectCounts(entry, QStringLiteral("email"), 0, 0, 1);
    expectCounts(entry, QStringLiteral("emailGroup"), 0, 1, 0);
    expectCounts(entry, QStringLiteral("server"), 1, 0, 0);
    EXPECT_LE(qAbs(entry.time.secsTo(QDateTime::currentDateTimeUtc())), 60);

    const QByteArray bytes = logBytes();
    EXPECT_FALSE(bytes.contains(kPassword));
    EXPECT_FALSE(bytes.contains(kLoginName));

    // A save with nothing to write still reached the device, and says so.
    ASSERT_TRUE(document->runCommand(kCmdSavePrinter));
    ASSERT_EQ(2, log.read().size());
    EXPECT_TRUE(log.read().last().counts.isEmpty());
}

TEST_F(DocumentAuditTest, FailedSaveAppendsItsFailure)
{
    editThreeKinds();
    device.stop();
    ASSERT_TRUE(document->runCommand(kCmdSaveAll));

    const QList<AuditEntry> entries = log.read();
    ASSERT_EQ(1, entries.size());
    EXPECT_EQ(QStringLiteral("save"), entries.first().command);
    EXPECT_NE(QStringLiteral("ok"), entries.first().result);
    EXPECT_NE(QStringLiteral("ok"), entries.first().result);
    expectCounts(entries.first(), QStringLiteral("server"), 1, 0, 0);
    EXPECT_FALSE(logBytes().contains(kPassword));
}

TEST_F(DocumentAuditTest, DistributionAppendsOneLinePerDevice)
{
    editThreeKinds();
    messages.queueAnswer(MessageAnswer::No); // send without saving the connected device first
    ASSERT_TRUE(document->runCommand(kCmdDistribute));
    ASSERT_EQ(1, ui.distributedBooks.size());
    DeviceSimulator other;
    ASSERT_TRUE(
        startSimulator(other, {QStringLiteral("--snmp-port"), QStringLiteral("0")}, 1, device.port()));
    const PrinterBookSend& book = *ui.distributedBooks.first();
    EXPECT_EQ(quint32(ABIF_OK), book.sendTo(other.address(), -1));
    other.stop();
    EXPECT_NE(quint32(ABIF_OK), book.sendTo(other.address(), -1));

    // The document's own distribution call records its devices the same way.
    AbifDestinationList destinations;
    ASSERT_TRUE(destinations.add(0, device.address().toStdU16String(), ABIF_NO_PASSWORD));
    ASSERT_EQ(ResultCode::Ok, document->distributePrinterBook(destinations.records(), destinations.count()));

    const QList<AuditEntry> entries = log.read();
    ASSERT_EQ(3, entries.size());
    const QStringList results{QStringLiteral("ok"), QString(), QStringLiteral("ok")};
    const QStringList addresses{other.address(), other.address(), device.address()};
    for (int i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        const AuditEntry& entry = entries.at(i);
        EXPECT_EQ(QStringLiteral("distribute"), entry.command);
        EXPECT_EQ(addresses.at(i), entry.deviceAddress);
        if (results.at(i).isEmpty())
            EXPECT_NE(QStringLiteral("ok"), entry.result);
        else
            EXPECT_EQ(results.at(i), entry.result);
        // The demo book less e-mail 5, with server 3: the whole book counts as added.
        expectCounts(entry, QStringLiteral("fax"), 8, 0, 0);
        expectCounts(entry, QStringLiteral("faxGroup"), 2, 0, 0);
        expectCounts(entry, QStringLiteral("email"), 4, 0, 0);
        expectCounts(entry, QStringLiteral("emailGroup"), 2, 0, 0);
        expectCounts(entry, QStringLiteral("server"), 3, 0, 0);
    }
    EXPECT_FALSE(logBytes().contains(kPassword));
    EXPECT_FALSE(logBytes().contains(kLoginName));
}
} // namespace
