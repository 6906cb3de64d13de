// The audit log: owner-only file and folder, whole lines that read back as written, lines that
// are not entries skipped, the device and date filters, and two programs appending at once.
#include "exchange/AuditLog.h"
#include "model/AdrData.h"
#include "support/FileModes.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// A fixed UTC time that every entry is built from; the filter tests compare times as offsets from
// it.
const QDateTime kTime = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53), Qt::UTC);

// Fills every field and one count kind so that the round trips cover them all; the device name is
// derived from the address.
AuditEntry entryAt(const QDateTime& time, const QString& device,
                   const QString& command = QStringLiteral("save"))
{
    AuditEntry entry;
    entry.time = time;
    entry.user = QStringLiteral("ann");
    entry.deviceAddress = device;
    entry.deviceName = QStringLiteral("Quillon %1").arg(device);
    entry.command = command;
    entry.source = QStringLiteral("program");
    entry.counts.insert(QStringLiteral("fax"), {1, 2, 3});
    entry.result = QStringLiteral("ok");
    return entry;
}

// Splits the file on newlines and drops the empty piece after the last one, so a file of n whole
// lines gives n. A file that cannot be opened gives an empty list.
QList<QByteArray> linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class AuditLogTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // The log lies two folders below the temporary folder, so append must create both folders.
    QString logPath() const { return folder.filePath(QStringLiteral("state/abe/audit.jsonl")); }

    QTemporaryDir folder;
};

TEST_F(AuditLogTest, CreatesFolderAndFileForTheOwnerOnly)
{
    // A permissive umask must not open the log to others.
    const mode_t savedMask = ::umask(0);
    const bool appended = AuditLog(logPath()).append(entryAt(kTime, QStringLiteral("usb")));
    ::umask(savedMask);
    ASSERT_TRUE(appended);
    EXPECT_EQ(0700u, permissionsOf(QFileInfo(logPath()).absolutePath()));
    EXPECT_EQ(0600u, permissionsOf(logPath()));
}

TEST_F(AuditLogTest, EntriesReadBackAsWrittenOldestFirst)
{
    const AuditLog log(logPath());
    AuditEntry first = entryAt(kTime, QStringLiteral("[fe80::1]:8080"), QStringLiteral("distribute"));
    // An IPv6 address with a port, an empty device name, a result with parentheses and a second
    // count kind must all survive the round trip.
    first.deviceName.clear();
    first.result = QStringLiteral("password refused (8)");
    first.counts.insert(QStringLiteral("subjectBody"), {0, 1, 0});
    const AuditEntry second = entryAt(kTime.addSecs(60), QStringLiteral("usb"));
    ASSERT_TRUE(log.append(first));
    ASSERT_TRUE(log.append(second));

    const QList<AuditEntry> entries = log.read();
    ASSERT_EQ(2, entries.size());
    for (int i = 0; i < 2; ++i) {
        const AuditEntry& written = i == 0 ? first : second;
        const AuditEntry& read = entries.at(i);
        EXPECT_EQ(written.time, read.time);
        EXPECT_EQ(written.user, read.user);
        EXPECT_EQ(written.deviceAddress, read.deviceAddress);
        EXPECT_EQ(written.deviceName, read.deviceName);
        EXPECT_EQ(written.command, read.command);
        EXPECT_EQ(written.source, read.source);
        EXPECT_EQ(written.result, read.result);
        ASSERT_EQ(written.counts.keys(), read.counts.keys());
        for (const QString& kind : written.counts.keys()) {
            EXPECT_EQ(written.counts.value(kind).added, read.counts.value(kind).added);
            EXPECT_EQ(written.counts.value(kind).changed, read.counts.value(kind).changed);
            EXPECT_EQ(written.counts.value(kind).removed, read.counts.value(kind).removed);
        }
    }
    // Two appends give exactly two lines, so each entry takes one line.
    EXPECT_EQ(2, linesOf(logPath()).size());
}

TEST_F(AuditLogTest, LinesThatAreNoEntriesAreSkipped)
{
    const AuditLog log(logPath());
    ASSERT_TRUE(log.append(entryAt(kTime, QStringLiteral("usb"))));
    {
        QFile file(logPath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        // Not JSON, a JSON array, an object without a time, a truncated object and a blank line:
        // the read skips all of them.
        file.write("not json\n");
        file.write("[1,2]\n");
        file.write("{\"user\":\"no time\"}\n");
        file.write("{\"time\":\"2026-03-14T09:2");
        file.write("\n\n");
    }
    // The later append must still be read as its own entry after the junk.
    ASSERT_TRUE(log.append(entryAt(kTime.addSecs(1), QStringLiteral("127.0.0.2"))));

    const QList<AuditEntry> entries = log.read();
    ASSERT_EQ(2, entries.size());
    EXPECT_EQ(QStringLiteral("usb"), entries.at(0).deviceAddress);
    EXPECT_EQ(QStringLiteral("127.0.0.2"), entries.at(1).deviceAddress);
}

TEST_F(AuditLogTest, MissingLogReadsEmpty)
{
    EXPECT_TRUE(AuditLog(logPath()).read().isEmpty());
}

TEST_F(AuditLogTest, FiltersByDeviceAddressOrNameAndByTime)
{
    const AuditLog log(logPath());
    ASSERT_TRUE(log.append(entryAt(kTime, QStringLiteral("127.0.0.2"))));
    ASSERT_TRUE(log.append(entryAt(kTime.addDays(1), QStringLiteral("127.0.0.3"))));
    ASSERT_TRUE(log.append(entryAt(kTime.addDays(2), QStringLiteral("127.0.0.2"))));

    // Renders each entry as address@days after kTime, so that the order and the days are checked
    // in one list; for example, the third entry gives "...@2".
    const auto devicesOf = [](const QList<AuditEntry>& entries) {
        QStringList devices;
        for (const AuditEntry& entry : entries)
            devices.append(entry.deviceAddress + u'@' + QString::number(kTime.daysTo(entry.time)));
        return devices;
    };
    EXPECT_EQ(QStringList({QStringLiteral("127.0.0.2@0"), QStringLiteral("127.0.0.2@2")}),
              devicesOf(log.read(QStringLiteral("127.0.0.2"))));
    // The name filter ignores case, so upper-case text matches the derived device name.
    EXPECT_EQ(QStringList({QStringLiteral("127.0.0.3@1")}),
              devicesOf(log.read(QStringLiteral("QUILLON 127.0.0.3"))));
    // The lower bound includes its own time, so the entry at exactly day 1 is kept.
    EXPECT_EQ(QStringList({QStringLiteral("127.0.0.3@1"), QStringLiteral("127.0.0.2@2")}),
              devicesOf(log.read({}, kTime.addDays(1))));
    // The upper bound also includes its own time, so day 1 is kept and day 2 is dropped.
    EXPECT_EQ(QStringList({QStringLiteral("127.0.0.2@0"), QStringLiteral("127.0.0.3@1")}),
              devicesOf(log.read({}, {}, kTime.addDays(1))));
    // Starting one second after kTime leaves out day 0, and the address filter leaves out day 1.
    EXPECT_EQ(QStringList({QStringLiteral("127.0.0.2@2")}),
              devicesOf(log.read(QStringLiteral("127.0.0.2"), kTime.addSecs(1), kTime.addDays(3))));
    EXPECT_TRUE(log.read(QStringLiteral("127.0.0.9")).isEmpty());
}

TEST_F(AuditLogTest, AnAddressFiltersWithOrWithoutItsPort)
{
    const AuditLog log(logPath());
    ASSERT_TRUE(log.append(entryAt(kTime, QStringLiteral("127.0.0.4:8080"))));
    ASSERT_TRUE(log.append(entryAt(kTime, QStringLiteral("[::1]:9000"))));
    // This address begins with the same text as the first one, yet each case expects a single
    // match, so a bare address must not match it as a prefix.
    ASSERT_TRUE(log.append(entryAt(kTime, QStringLiteral("127.0.0.40"))));
    const struct
    {
        const char* filter;
        QString matched;
    } cases[] = {
        {"127.0.0.4", QStringLiteral("127.0.0.4:8080")},
        {"127.0.0.4:8080", QStringLiteral("127.0.0.4:8080")},
        {"::1", QStringLiteral("[::1]:9000")},
        {"[::1]", QStringLiteral("[::1]:9000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        const QList<AuditEntry> entries = log.read(QString::fromLatin1(c.filter));
        ASSERT_EQ(1, entries.size());
        EXPECT_EQ(c.matched, entries.constFirst().deviceAddress);
    }
}

TEST_F(AuditLogTest, ALogReadableByOthersIsMadeOwnerOnly)
{
    {
        QFile file(logPath());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(logPath()).absolutePath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file exists beforehand with group and other read added, so append must narrow the
        // mode of an existing file, not only set it at creation.
        ASSERT_TRUE(
            file.setPermissions(file.permissions() | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    ASSERT_TRUE(AuditLog(logPath()).append(entryAt(kTime, QStringLiteral("usb"))));
    EXPECT_FALSE(QFileInfo(logPath()).permissions()
                 & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                    | QFileDevice::WriteOther));
}

TEST_F(AuditLogTest, CountsLeaveOutKindsWithoutChange)
{
    CAdrData before;
    CAdrData after;
    CAdrMemberAioFax fax;
    fax.SetId(3);
    fax.SetName(QStringLiteral("Plant"));
    after.Put(&fax);
    // before is empty and after holds one fax entry. The diff over all kinds gives one addition,
    // and countsByKind keeps only kinds that changed, so "fax" is its only key.
    const QMap<QString, KindCounts> counts = countsByKind(diffBooks(before, after, kKindAll));
    ASSERT_EQ(QStringList({QStringLiteral("fax")}), counts.keys());
    EXPECT_EQ(1, counts.value(QStringLiteral("fax")).added);
}

TEST_F(AuditLogTest, TwoProcessesAppendingAtOnceLeaveEveryLineWhole)
{
    constexpr int kLinesPerWriter = 300;
    const AuditLog log(logPath());
    // Long lines make a torn write likely to show, if there were one.
    const QString padding(3000, u'x');
    pid_t writers[2] = {};
    for (int writer = 0; writer < 2; ++writer) {
        // Each child writes its own lines and leaves through _exit, whose status is 1 if any
        // append failed.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool allAppended = true;
            for (int i = 0; i < kLinesPerWriter; ++i) {
                AuditEntry entry = entryAt(kTime, QStringLiteral("writer%1").arg(writer));
                entry.deviceName = padding;
                entry.result = QString::number(i);
                // append is evaluated first, so an earlier failure does not skip the later
                // appends.
                allAppended = log.append(entry) && allAppended;
            }
            ::_exit(allAppended ? 0 : 1);
        }
        writers[writer] = pid;
    }
    for (const pid_t pid : writers) {
        int status = 0;
        // The parent waits for both children; a nonzero exit status means a child saw a failed
        // append.
        ASSERT_EQ(pid, ::waitpid(pid, &status, 0));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    EXPECT_EQ(2 * kLinesPerWriter, linesOf(logPath()).size());
    const QList<AuditEntry> entries = log.read();
    ASSERT_EQ(2 * kLinesPerWriter, entries.size());
    // Lines from the two writers may interleave, but each writer's results must come back as 0, 1,
    // 2 and so on, with the padding whole.
    int next[2] = {0, 0};
    for (const AuditEntry& entry : entries) {
        const int writer = entry.deviceAddress == QLatin1String("writer1") ? 1 : 0;
        EXPECT_EQ(QString::number(next[writer]++), entry.result);
        EXPECT_EQ(padding, entry.deviceName);
    }
}
} // namespace
