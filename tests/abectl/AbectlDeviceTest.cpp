// abectl against real simulated devices: what it reads, what it writes, and what it leaves alone.
#include "AbectlProcess.h"

#include "support/DeviceTestSupport.h"
#include "support/FileModes.h"
#include "support/HostileDevice.h"
#include "support/RawDeviceRequest.h"
#include "support/Simulators.h"
#include "support/TemporaryUser.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// The fixture's device and abectl share this panel password; the tests check that it never shows
// in output, errors or the log.
const QString kPanelPassword = QStringLiteral("7391");
// Set on a server record to check that a write keeps it and that no output shows it.
const QString kServerPassword = QStringLiteral("s3cret-login");

// The ADDRESS:PORT form that --net takes.
QString deviceOption(const DeviceSimulator& device)
{
    return device.address() + QLatin1Char(':') + QString::number(device.port());
}

// Text that is not a JSON object gives an empty object, so checks on a failed run see missing
// values.
QJsonObject jsonOf(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

QByteArray bytesOf(const QJsonObject& object)
{
    return QJsonDocument(object).toJson();
}

// The record of the kind with the id, or an empty object.
QJsonObject recordOf(const QJsonObject& book, const QString& kind, int id)
{
    // A record without an id reads as id 0, and only the first record with the id is returned.
    for (const QJsonValue record : book.value(kind).toArray()) {
        if (record.toObject().value(QStringLiteral("id")).toInt() == id)
            return record.toObject();
    }
    return {};
}

// Replaces (or with an empty record removes) the record of the kind with the id.
void putRecord(QJsonObject& book, const QString& kind, int id, const QJsonObject& record)
{
    // The array is rebuilt without any record of the id, and the new one is appended at its end,
    // so records change order; comparisons therefore go through byId.
    QJsonArray records;
    for (const QJsonValue existing : book.value(kind).toArray()) {
        if (existing.toObject().value(QStringLiteral("id")).toInt() != id)
            records.append(existing);
    }
    if (!record.isEmpty())
        records.append(record);
    book.insert(kind, records);
}

void setField(QJsonObject& book, const QString& kind, int id, const QString& field, const QJsonValue& value)
{
    // A record that does not exist yet starts empty, so the appended record holds only this field.
    QJsonObject record = recordOf(book, kind, id);
    record.insert(field, value);
    putRecord(book, kind, id, record);
}

// The book's text with every kind's records in the order of their ids, for comparisons.
QByteArray byId(QJsonObject book)
{
    // The book is a copy, so the caller's order stays. Values that are not arrays, such as the
    // subjectBody object, are left as they are.
    for (const QString& kind : book.keys()) {
        if (!book.value(kind).isArray())
            continue;
        QList<QJsonObject> records;
        for (const QJsonValue record : book.value(kind).toArray())
            records.append(record.toObject());
        // Sorting by id makes two books with the same records print the same bytes, whatever order
        // putRecord left them in; QJsonObject already keeps the kinds in key order.
        std::sort(records.begin(), records.end(), [](const QJsonObject& left, const QJsonObject& right) {
            return left.value(QStringLiteral("id")).toInt() < right.value(QStringLiteral("id")).toInt();
        });
        QJsonArray sorted;
        for (const QJsonObject& record : records)
            sorted.append(record);
        book.insert(kind, sorted);
    }
    return bytesOf(book);
}

// Each test gets a fresh abectl and a demo device locked with kPanelPassword, whose book is kept
// in statePath.
class AbectlDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before its body runs, so no test talks to a device that
        // did not start.
        ASSERT_TRUE(abectl.isValid());
        statePath = abectl.filePath(QStringLiteral("device.state"));
        device.setPanelPassword(kPanelPassword);
        // --demo fills the device with the demo book, and --state keeps that book in statePath;
        // the tests compare the file's bytes to show whether anything was written.
        ASSERT_TRUE(startSimulator(device, {QStringLiteral("--demo"), QStringLiteral("--state"), statePath}));
        // The panel password is set on both sides, so every run of this fixture unlocks the
        // device.
        abectl.setPanelPassword(kPanelPassword);
    }

    QJsonObject readDevice()
    {
        const AbectlResult read =
            abectl.run({QStringLiteral("read"), QStringLiteral("--net"), deviceOption(device)});
        // EXPECT, not ASSERT: a failed read is reported and gives an empty object, and the
        // caller's checks go on.
        EXPECT_EQ(0, read.exitCode) << read.err.toStdString();
        return jsonOf(read.out);
    }

    // Writes the book as JSON among abectl's files and returns the path; a failed write is
    // reported, but the path is still returned.
    QString bookFile(const QString& name, const QJsonObject& book)
    {
        const QString path = abectl.filePath(name);
        EXPECT_TRUE(writeFile(path, bytesOf(book)));
        return path;
    }

    AbectlProcess abectl;
    DeviceSimulator device;
    QString statePath;
};
} // namespace

TEST_F(AbectlDeviceTest, ReadsTheDeviceInEveryFormat)
{
    struct Case
    {
        const char* format;
        const char* firstLine;
        const char* holds;
    };
    // Each case gives a format, the start of its output, and one piece of the demo book that the
    // output must hold.
    const Case cases[] = {
        {"json", "{", "\"name\": \"Head Office\""},
        {"csv", "kind,id,name,", "fax,1,Head Office,0312345678"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.format);
        const AbectlResult read =
            abectl.run({QStringLiteral("read"), QStringLiteral("--net"), deviceOption(device),
                        QStringLiteral("--format"), QString::fromLatin1(test.format)});
        EXPECT_EQ(0, read.exitCode) << read.err.toStdString();
        EXPECT_TRUE(read.out.startsWith(test.firstLine)) << read.out.toStdString();
        EXPECT_TRUE(read.out.contains(test.holds)) << read.out.toStdString();
        EXPECT_TRUE(read.err.isEmpty()) << read.err.toStdString();
    }
    // The demo book holds eight fax entries and two server entries, and the text read prints has
    // no password field, not even for the servers.
    const QJsonObject book = readDevice();
    EXPECT_EQ(8, book.value(QStringLiteral("fax")).toArray().size());
    EXPECT_EQ(2, book.value(QStringLiteral("server")).toArray().size());
    EXPECT_FALSE(QJsonDocument(book).toJson().contains("password"));
}

TEST_F(AbectlDeviceTest, ABookReadBackShowsNoDifferenceAndAChangedOneShowsItsFields)
{
    QJsonObject book = readDevice();
    // A file of exactly what read printed compares equal to the device.
    const QString same = bookFile(QStringLiteral("same.json"), book);
    const AbectlResult unchanged =
        abectl.run({QStringLiteral("diff"), QStringLiteral("--net"), deviceOption(device), same});
    EXPECT_EQ(0, unchanged.exitCode) << unchanged.err.toStdString();
    EXPECT_EQ("No differences.\n", unchanged.out.toStdString());

    // Fax 2's number is changed and e-mail 3 is removed. The JSON diff lists fax 2 under changed,
    // with the number's before and after, and e-mail 3 under removed.
    setField(book, QStringLiteral("fax"), 2, QStringLiteral("number"), QStringLiteral("0220000000"));
    putRecord(book, QStringLiteral("email"), 3, {});
    const AbectlResult changed = abectl.run(
        {QStringLiteral("diff"), QStringLiteral("--net"), deviceOption(device),
         bookFile(QStringLiteral("changed.json"), book), QStringLiteral("--format"), QStringLiteral("json")});
    EXPECT_EQ(0, changed.exitCode) << changed.err.toStdString();
    const QJsonObject difference = jsonOf(changed.out);
    const QJsonObject faxChange = difference.value(QStringLiteral("fax"))
                                      .toObject()
                                      .value(QStringLiteral("changed"))
                                      .toArray()
                                      .first()
                                      .toObject();
    EXPECT_EQ(2, faxChange.value(QStringLiteral("id")).toInt());
    const QJsonObject number =
        faxChange.value(QStringLiteral("fields")).toObject().value(QStringLiteral("number")).toObject();
    // 0223456789 is fax 2's number in the demo book.
    EXPECT_EQ(QStringLiteral("0223456789"), number.value(QStringLiteral("before")).toString());
    EXPECT_EQ(QStringLiteral("0220000000"), number.value(QStringLiteral("after")).toString());
    EXPECT_EQ(1, difference.value(QStringLiteral("email"))
                     .toObject()
                     .value(QStringLiteral("removed"))
                     .toArray()
                     .size());
    // Kinds without a change are left out of the JSON difference, so its keys are exactly the two
    // changed kinds.
    EXPECT_EQ(QStringList({QStringLiteral("email"), QStringLiteral("fax")}), difference.keys());
}

TEST_F(AbectlDeviceTest, ADryRunPrintsTheChangesAndLeavesTheDeviceUntouched)
{
    QJsonObject book = readDevice();
    setField(book, QStringLiteral("fax"), 1, QStringLiteral("name"), QStringLiteral("Head Office Annex"));
    // The state file's bytes before the run; the same bytes after it show that the device received
    // no change.
    const QByteArray stateBefore = readFile(statePath);
    ASSERT_FALSE(stateBefore.isEmpty());

    const AbectlResult dryRun =
        abectl.run({QStringLiteral("write"), QStringLiteral("--dry-run"), QStringLiteral("--net"),
                    deviceOption(device), bookFile(QStringLiteral("book.json"), book)});
    EXPECT_EQ(0, dryRun.exitCode) << dryRun.err.toStdString();
    // A dry run prints each change as the old value and the new one.
    EXPECT_TRUE(dryRun.out.contains("\"Head Office\" -> \"Head Office Annex\"")) << dryRun.out.toStdString();
    EXPECT_EQ(stateBefore, readFile(statePath));
    // Nothing was written, so nothing is logged, and the audit log file does not exist.
    EXPECT_FALSE(QFile::exists(abectl.auditLogPath()));
}

// A book without a single entry would empty the device: it is written only with --allow-empty.
TEST_F(AbectlDeviceTest, ABookWithoutEntriesIsRefusedUnlessAllowed)
{
    // Two books without entries: one with empty fax and e-mail arrays, and one with no kind at
    // all.
    const QString emptyBook = bookFile(QStringLiteral("empty.json"), jsonOf(R"({"fax": [], "email": []})"));
    const QString nothing = bookFile(QStringLiteral("nothing.json"), QJsonObject());
    const QByteArray stateBefore = readFile(statePath);
    ASSERT_FALSE(stateBefore.isEmpty());
    // write and distribute both refuse the empty arrays, and distribute also refuses the book with
    // no kinds.
    const QList<QStringList> refused = {
        {QStringLiteral("write"), QStringLiteral("--net"), deviceOption(device), emptyBook},
        {QStringLiteral("distribute"), emptyBook, deviceOption(device)},
        {QStringLiteral("distribute"), nothing, deviceOption(device)},
    };
    for (const QStringList& arguments : refused) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const AbectlResult run = abectl.run(arguments);
        // Each refusal exits 2, names --allow-empty and leaves the state file's bytes as they
        // were; after the loop, nothing has been logged.
        EXPECT_EQ(2, run.exitCode);
        EXPECT_TRUE(run.err.contains("--allow-empty")) << run.err.toStdString();
        EXPECT_EQ(stateBefore, readFile(statePath));
    }
    EXPECT_FALSE(QFile::exists(abectl.auditLogPath()));

    // A dry run of the same book is not refused; it lists the demo entries that the write would
    // remove.
    const AbectlResult dryRun = abectl.run({QStringLiteral("write"), QStringLiteral("--dry-run"),
                                            QStringLiteral("--net"), deviceOption(device), emptyBook});
    EXPECT_EQ(0, dryRun.exitCode) << dryRun.err.toStdString();
    EXPECT_TRUE(dryRun.out.contains("Head Office")) << "what the write would remove";

    // With --allow-empty the write goes through and empties the kinds the book names.
    const AbectlResult allowed = abectl.run({QStringLiteral("write"), QStringLiteral("--allow-empty"),
                                             QStringLiteral("--net"), deviceOption(device), emptyBook});
    EXPECT_EQ(0, allowed.exitCode) << allowed.err.toStdString();
    const QJsonObject book = readDevice();
    EXPECT_TRUE(book.value(QStringLiteral("fax")).toArray().isEmpty());
    EXPECT_TRUE(book.value(QStringLiteral("email")).toArray().isEmpty());
    EXPECT_EQ(2, book.value(QStringLiteral("server")).toArray().size()) << "kinds the book leaves out stay";
}

TEST_F(AbectlDeviceTest, AWriteSendsOnlyTheDifferencesKeepsServerPasswordsAndLogsNoSecret)
{
    QJsonObject book = readDevice();
    // The book changes fax 1, adds fax 20, removes e-mail 3 and sets server 1's password: at least
    // one change of each sort that the log counts.
    setField(book, QStringLiteral("fax"), 1, QStringLiteral("number"), QStringLiteral("0399999999"));
    putRecord(book, QStringLiteral("fax"), 20,
              {{QStringLiteral("id"), 20},
               {QStringLiteral("name"), QStringLiteral("Night Desk")},
               {QStringLiteral("number"), QStringLiteral("0111")}});
    putRecord(book, QStringLiteral("email"), 3, {});
    setField(book, QStringLiteral("server"), 1, QStringLiteral("password"), kServerPassword);
    const QString withPassword = bookFile(QStringLiteral("with-password.json"), book);

    const AbectlResult write =
        abectl.run({QStringLiteral("write"), QStringLiteral("--net"), deviceOption(device), withPassword});
    ASSERT_EQ(0, write.exitCode) << write.err.toStdString();
    // The password sent to the device shows nowhere in write's output.
    EXPECT_FALSE(write.out.contains(kServerPassword.toUtf8()));

    // The device holds the book now, and what it did not differ in is as it was.
    QJsonObject expected = book;
    // read never prints a server's password, so the expected book is the written one with the
    // password taken out.
    QJsonObject server = recordOf(expected, QStringLiteral("server"), 1);
    server.remove(QStringLiteral("password"));
    putRecord(expected, QStringLiteral("server"), 1, server);
    // Compared by id, the device holds every change and keeps every other record as it was.
    EXPECT_EQ(byId(expected).toStdString(), byId(readDevice()).toStdString());

    // The write leaves exactly one line in the audit log: a JSON object with its command, source,
    // result, device and counts.
    const QList<QByteArray> lines = readFile(abectl.auditLogPath()).trimmed().split('\n');
    ASSERT_EQ(1, lines.size());
    const QJsonObject entry = jsonOf(lines.first());
    EXPECT_EQ(QStringLiteral("write"), entry.value(QStringLiteral("command")).toString());
    EXPECT_EQ(QStringLiteral("abectl"), entry.value(QStringLiteral("source")).toString());
    EXPECT_EQ(QStringLiteral("ok"), entry.value(QStringLiteral("result")).toString());
    EXPECT_EQ(deviceOption(device), entry.value(QStringLiteral("device")).toString());
    const QJsonObject counts = entry.value(QStringLiteral("counts")).toObject();
    const auto countOf = [&counts](const char* kind, const char* what) {
        return counts.value(QLatin1String(kind)).toObject().value(QLatin1String(what)).toInt();
    };
    EXPECT_EQ(1, countOf("fax", "added"));
    EXPECT_EQ(1, countOf("fax", "changed"));
    EXPECT_EQ(1, countOf("email", "removed"));
    EXPECT_EQ(1, countOf("server", "changed"));
    // The counts hold only the kinds that changed; the password alone counts as a change of server
    // 1.
    EXPECT_EQ(QStringList({QStringLiteral("email"), QStringLiteral("fax"), QStringLiteral("server")}),
              counts.keys());
    // Neither password, nor the strings scanuser and archive, may appear in the logged line.
    for (const QString& secret :
         {kPanelPassword, kServerPassword, QStringLiteral("scanuser"), QStringLiteral("archive")})
        EXPECT_FALSE(lines.first().contains(secret.toUtf8())) << secret.toStdString();

    // A book without the password, as read prints it, leaves the device's password as it is.
    setField(expected, QStringLiteral("server"), 1, QStringLiteral("name"), QStringLiteral("Scans Desk"));
    // Diffed against the book that still has kServerPassword, the renamed device differs in its
    // name alone, and no line mentions a password.
    const AbectlResult rename =
        abectl.run({QStringLiteral("write"), QStringLiteral("--net"), deviceOption(device),
                    bookFile(QStringLiteral("renamed.json"), expected)});
    ASSERT_EQ(0, rename.exitCode) << rename.err.toStdString();
    const AbectlResult compared =
        abectl.run({QStringLiteral("diff"), QStringLiteral("--net"), deviceOption(device), withPassword});
    EXPECT_TRUE(compared.out.contains("name \"Scans Desk\" -> \"Scans PC\"")) << compared.out.toStdString();
    EXPECT_FALSE(compared.out.contains("password")) << compared.out.toStdString();
}

TEST_F(AbectlDeviceTest, EachWriteKeepsASnapshotThatRestoreGivesBackExactly)
{
    // A backup holds the servers' passwords too: no difference from it is the exact book.
    const QString before = abectl.filePath(QStringLiteral("before.abk"));
    // The backup is taken before any change; differencesFromBefore compares the device with it
    // from then on.
    const AbectlResult backup =
        abectl.run({QStringLiteral("backup"), QStringLiteral("--net"), deviceOption(device), before});
    ASSERT_EQ(0, backup.exitCode) << backup.err.toStdString();
    const auto differencesFromBefore = [&] {
        const AbectlResult diff =
            abectl.run({QStringLiteral("diff"), QStringLiteral("--net"), deviceOption(device), before});
        EXPECT_EQ(0, diff.exitCode) << diff.err.toStdString();
        return diff.out;
    };

    QJsonObject book = readDevice();
    setField(book, QStringLiteral("fax"), 1, QStringLiteral("name"), QStringLiteral("Overwritten"));
    putRecord(book, QStringLiteral("email"), 3, {});
    setField(book, QStringLiteral("server"), 1, QStringLiteral("password"), kServerPassword);
    // With --format json, the write prints a JSON object that names the snapshot it kept.
    const AbectlResult write = abectl.run(
        {QStringLiteral("write"), QStringLiteral("--net"), deviceOption(device), QStringLiteral("--format"),
         QStringLiteral("json"), bookFile(QStringLiteral("changed.json"), book)});
    ASSERT_EQ(0, write.exitCode) << write.err.toStdString();
    // The snapshot id from the write's answer; the log, the snapshot file and restore all go by
    // it.
    const QString snapshot = jsonOf(write.out).value(QStringLiteral("snapshot")).toString();
    ASSERT_FALSE(snapshot.isEmpty()) << write.out.toStdString();
    // The write did change the device, so a later "No differences." can only come from the
    // restore.
    ASSERT_NE("No differences.\n", differencesFromBefore().toStdString());

    // The log names it, in both formats, and its file is the user's alone.
    const AbectlResult logJson =
        abectl.run({QStringLiteral("log"), QStringLiteral("--format"), QStringLiteral("json")});
    // With one entry so far, the whole JSON log is that entry, and it names the snapshot; the text
    // log names it too.
    EXPECT_EQ(snapshot, jsonOf(logJson.out.trimmed()).value(QStringLiteral("snapshot")).toString())
        << logJson.out.toStdString();
    EXPECT_TRUE(abectl.run({QStringLiteral("log")}).out.contains(snapshot.toUtf8()));
    // The snapshot file lies somewhere below the snapshots folder among abectl's files, named
    // after the snapshot with .abk, and its mode must be 0600.
    QDirIterator files(abectl.filePath(QStringLiteral("state/address-book-editor/snapshots")),
                       {snapshot + QStringLiteral(".abk")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext());
    EXPECT_EQ(0600u, permissionsOf(files.next()));

    // A dry run prints what the restore would change and sends nothing.
    const QByteArray stateBefore = readFile(statePath);
    const AbectlResult dryRun = abectl.run(
        {QStringLiteral("restore"), QStringLiteral("--snapshot"), snapshot, QStringLiteral("--dry-run")});
    EXPECT_EQ(0, dryRun.exitCode) << dryRun.err.toStdString();
    // The dry run shows the change going back, from the written name to the demo's.
    EXPECT_TRUE(dryRun.out.contains("\"Overwritten\" -> \"Head Office\"")) << dryRun.out.toStdString();
    EXPECT_EQ(stateBefore, readFile(statePath));

    // Without a device the snapshot goes back to the one it was kept of.
    const AbectlResult restore =
        abectl.run({QStringLiteral("restore"), QStringLiteral("--snapshot"), snapshot});
    ASSERT_EQ(0, restore.exitCode) << restore.err.toStdString();
    // No differences from the backup remain, so the restore gave back the exact book.
    EXPECT_EQ("No differences.\n", differencesFromBefore().toStdString());
    const QList<QByteArray> lines = readFile(abectl.auditLogPath()).trimmed().split('\n');
    // The log now holds the write and the restore, and the restore's line also names a snapshot.
    ASSERT_EQ(2, lines.size());
    EXPECT_EQ(QStringLiteral("restore"), jsonOf(lines.last()).value(QStringLiteral("command")).toString());
    EXPECT_FALSE(jsonOf(lines.last()).value(QStringLiteral("snapshot")).toString().isEmpty());

    // An id that names no kept snapshot, or is no id at all, is refused before any device is asked.
    for (const QString& unknown :
         {QStringLiteral("20990101-000000-000-0badf00d"), QStringLiteral("../audit")}) {
        const AbectlResult refused =
            abectl.run({QStringLiteral("restore"), QStringLiteral("--snapshot"), unknown});
        // Exit 2, and the error points to abectl log, which lists the kept snapshots.
        EXPECT_EQ(2, refused.exitCode) << unknown.toStdString();
        EXPECT_TRUE(refused.err.contains("abectl log")) << refused.err.toStdString();
    }
}

TEST_F(AbectlDeviceTest, ThePasswordFileMustBeTheUsersAloneAndItsPasswordNeverShows)
{
    struct Case
    {
        const char* name;
        QFileDevice::Permissions permissions;
        int exitCode;
    };
    // The same file is used once as owner-only and once as readable by group and others; only the
    // first may be used.
    const Case cases[] = {
        {"owner only", QFileDevice::ReadOwner | QFileDevice::WriteOwner, 0},
        {"readable by all",
         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther,
         2},
    };
    // This abectl has no panel password set, so the file is its only source of one.
    AbectlProcess withoutPassword;
    const QString path = withoutPassword.filePath(QStringLiteral("panel-password"));
    ASSERT_TRUE(writeFile(path, kPanelPassword.toUtf8() + '\n'));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(QFile::setPermissions(path, test.permissions));
        const AbectlResult read =
            withoutPassword.run({QStringLiteral("read"), QStringLiteral("--net"), deviceOption(device),
                                 QStringLiteral("--password-file"), path});
        // Whatever the outcome, the password shows neither on stdout nor on stderr.
        EXPECT_EQ(test.exitCode, read.exitCode) << read.err.toStdString();
        EXPECT_FALSE(read.out.contains(kPanelPassword.toUtf8()));
        EXPECT_FALSE(read.err.contains(kPanelPassword.toUtf8()));
        // The refusal names the file and tells how to make it the user's alone.
        if (test.exitCode != 0) {
            EXPECT_TRUE(read.err.contains(path.toUtf8())) << read.err.toStdString();
            EXPECT_TRUE(read.err.contains("chmod 600")) << read.err.toStdString();
        }
    }
    // Without any password the locked device's refusal says where one is given.
    const AbectlResult none =
        withoutPassword.run({QStringLiteral("read"), QStringLiteral("--net"), deviceOption(device)});
    // Exit 2, and the message names the ABECTL_PASSWORD variable as a way to give a password.
    EXPECT_EQ(2, none.exitCode);
    EXPECT_TRUE(none.err.contains("ABECTL_PASSWORD")) << none.err.toStdString();
    // A wrong one is told as refused, not as missing.
    AbectlProcess wrongPassword;
    wrongPassword.setPanelPassword(QStringLiteral("0000"));
    const AbectlResult wrong =
        wrongPassword.run({QStringLiteral("read"), QStringLiteral("--net"), deviceOption(device)});
    EXPECT_EQ(2, wrong.exitCode);
    EXPECT_TRUE(wrong.err.contains("password was refused")) << wrong.err.toStdString();
}

// Three devices receive one source book: one takes it, one refuses the password and one does not
// answer.
TEST(AbectlDistributionTest, SendsToEveryDeviceAndExitsThreeWhenSomeFailed)
{
    AbectlProcess abectl;
    ASSERT_TRUE(abectl.isValid());
    DeviceSimulator source;
    DeviceSimulator taking;
    DeviceSimulator locked;
    // The source holds the demo book; taking and locked listen on the source's port, because
    // distribute takes one port for every device.
    ASSERT_TRUE(startSimulator(source, {QStringLiteral("--demo")}, 0));
    ASSERT_TRUE(startSimulator(taking, {}, 1, source.port()));
    locked.setPanelPassword(QStringLiteral("0042"));
    ASSERT_TRUE(startSimulator(locked, {}, 2, source.port()));
    const QString port = QLatin1Char(':') + QString::number(source.port());
    // Nothing listens at the fourth address, so that device does not answer.
    const QString down = testAddress(3) + port;

    // The source's book is saved as a backup, and that file is what distribute sends.
    const AbectlResult backup =
        abectl.run({QStringLiteral("backup"), QStringLiteral("--net"), source.address() + port,
                    abectl.filePath(QStringLiteral("book.abk"))});
    ASSERT_EQ(0, backup.exitCode) << backup.err.toStdString();
    // The devices file has a comment line and a blank line besides two devices; with the device on
    // the command line, distribute gets three.
    ASSERT_TRUE(
        writeFile(abectl.filePath(QStringLiteral("devices")),
                  QStringLiteral("# the office\n%1\n\n%2\n").arg(locked.address() + port, down).toUtf8()));
    // 1111 unlocks taking, which was given no password, but not locked, whose password is 0042.
    abectl.setPanelPassword(QStringLiteral("1111"));
    const AbectlResult run = abectl.run(
        {QStringLiteral("distribute"), abectl.filePath(QStringLiteral("book.abk")), taking.address() + port,
         QStringLiteral("--file"), abectl.filePath(QStringLiteral("devices"))});
    // Exit 3: some devices took the book and some did not.
    EXPECT_EQ(3, run.exitCode) << run.err.toStdString();

    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_EQ(3, lines.size()) << run.out.toStdString();
    // Each device's line begins with its address and a space.
    const auto lineOf = [&lines](const QString& device) {
        for (const QByteArray& line : lines) {
            if (line.startsWith(device.toUtf8() + ' '))
                return QString::fromUtf8(line);
        }
        return QString();
    };
    EXPECT_TRUE(lineOf(taking.address() + port).contains(QStringLiteral(" ok (snapshot ")))
        << lineOf(taking.address() + port).toStdString();
    EXPECT_TRUE(lineOf(locked.address() + port).contains(QStringLiteral("password was refused")));
    EXPECT_TRUE(lineOf(down).contains(QStringLiteral("did not answer")));

    const AbectlResult written =
        abectl.run({QStringLiteral("diff"), QStringLiteral("--net"), taking.address() + port,
                    abectl.filePath(QStringLiteral("book.abk"))});
    // The device that took the book now holds exactly that book.
    EXPECT_EQ("No differences.\n", written.out.toStdString()) << written.err.toStdString();
    const AbectlResult log =
        abectl.run({QStringLiteral("log"), QStringLiteral("--format"), QStringLiteral("json")});
    // Each of the three attempts is logged, the failed ones too, and none of the lines holds the
    // password 1111.
    EXPECT_EQ(3, log.out.trimmed().split('\n').size()) << log.out.toStdString();
    EXPECT_FALSE(log.out.contains("1111"));
}

// A book of a single entry is distributed to the demo device, and the snapshot kept of it is then
// restored.
TEST(AbectlDistributionTest, EachDeviceCountsWhatItLostAndItsSnapshotPutsItBack)
{
    AbectlProcess abectl;
    ASSERT_TRUE(abectl.isValid());
    DeviceSimulator office;
    ASSERT_TRUE(startSimulator(office, {QStringLiteral("--demo")}, 0));
    const QString address = office.address() + QLatin1Char(':') + QString::number(office.port());
    const QString before = abectl.filePath(QStringLiteral("before.abk"));
    // This backup, taken before the distribute, is what the snapshot must give back.
    ASSERT_EQ(0, abectl.run({QStringLiteral("backup"), QStringLiteral("--net"), address, before}).exitCode);
    // A book of one fax entry replaces the demo book's eight, two groups, five e-mail entries...
    const QString small = abectl.filePath(QStringLiteral("small.json"));
    ASSERT_TRUE(writeFile(small, R"({"fax": [{"id": 1, "name": "Only", "number": "0123"}]})"));

    const AbectlResult run = abectl.run(
        {QStringLiteral("distribute"), QStringLiteral("--format"), QStringLiteral("json"), small, address});
    ASSERT_EQ(0, run.exitCode) << run.err.toStdString();
    const QJsonObject answer = jsonOf(run.out.trimmed());
    const QJsonObject counts = answer.value(QStringLiteral("counts")).toObject();
    const auto countOf = [&counts](const char* kind, const char* what) {
        return counts.value(QLatin1String(kind)).toObject().value(QLatin1String(what)).toInt();
    };
    // Fax 1 exists in the demo book with other values, so it counts as changed; every other record
    // of the demo book counts as removed, kind by kind.
    EXPECT_EQ(1, countOf("fax", "changed")) << run.out.toStdString();
    EXPECT_EQ(7, countOf("fax", "removed"));
    EXPECT_EQ(2, countOf("faxGroup", "removed"));
    EXPECT_EQ(5, countOf("email", "removed"));
    EXPECT_EQ(2, countOf("emailGroup", "removed"));
    EXPECT_EQ(2, countOf("server", "removed"));
    const QString snapshot = answer.value(QStringLiteral("snapshot")).toString();
    ASSERT_FALSE(snapshot.isEmpty());
    // The single log line carries the same snapshot and the same counts as distribute's answer.
    const QJsonObject logged = jsonOf(readFile(abectl.auditLogPath()).trimmed());
    EXPECT_EQ(snapshot, logged.value(QStringLiteral("snapshot")).toString());
    EXPECT_EQ(counts, logged.value(QStringLiteral("counts")).toObject());

    const AbectlResult restore =
        abectl.run({QStringLiteral("restore"), QStringLiteral("--snapshot"), snapshot});
    ASSERT_EQ(0, restore.exitCode) << restore.err.toStdString();
    // The restore puts every removed record back, so the device equals the backup again.
    const AbectlResult diff = abectl.run({QStringLiteral("diff"), QStringLiteral("--net"), address, before});
    EXPECT_EQ("No differences.\n", diff.out.toStdString()) << diff.err.toStdString();
}

TEST(AbectlDistributionTest, ManyDevicesOfOneSimulatorTakeTheBookAllButTheOneWithAFault)
{
    // More devices than the library writes at once, all in one simulator process; addresses of
    // their own, apart from the other tests' 127.0.0.x.
    constexpr int kDevices = 60;
    const auto address = [](int index) { return QStringLiteral("127.0.23.%1").arg(index + 1); };
    AbectlProcess abectl;
    ASSERT_TRUE(abectl.isValid());
    DeviceSimulator fleet;
    QString error;
    const QString states = abectl.filePath(QStringLiteral("devices"));
    // --devices runs sixty devices in one process, starting at the first address; --control lets
    // setFaults reach them, and --state gives each device its own state file in the states folder.
    ASSERT_TRUE(
        fleet.start(address(0), 0,
                    {QStringLiteral("--devices"), QString::number(kDevices), QStringLiteral("--control"),
                     QStringLiteral("--demo"), QStringLiteral("--state"), states},
                    &error))
        << error.toStdString();
    // The first device alone is not ready; the faults of the others stay as they were.
    ASSERT_TRUE(fleet.setFaults(R"({"notReady": true})"));
    const QString port = QLatin1Char(':') + QString::number(fleet.port());
    // The first device's state file is named after its address; its bytes show whether anything
    // was written to that device.
    const QString firstState = states + QLatin1Char('/') + address(0) + QStringLiteral(".state");
    const QByteArray firstBefore = readFile(firstState);
    ASSERT_FALSE(firstBefore.isEmpty());

    QStringList devices;
    for (int index = 0; index < kDevices; ++index)
        devices.append(address(index) + port);
    // The devices file lists one device per line, all on the fleet's port.
    ASSERT_TRUE(
        writeFile(abectl.filePath(QStringLiteral("devices.txt")), devices.join(QLatin1Char('\n')).toUtf8()));
    const QJsonObject book{
        {QStringLiteral("fax"), QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                                       {QStringLiteral("name"), QStringLiteral("Fleet")},
                                                       {QStringLiteral("number"), QStringLiteral("0123")}}}}};
    ASSERT_TRUE(writeFile(abectl.filePath(QStringLiteral("book.json")), bytesOf(book)));
    const AbectlResult run =
        abectl.run({QStringLiteral("distribute"), QStringLiteral("--format"), QStringLiteral("json"),
                    QStringLiteral("--file"), abectl.filePath(QStringLiteral("devices.txt")),
                    abectl.filePath(QStringLiteral("book.json"))});
    // Exit 3: one device failed and the rest took the book.
    EXPECT_EQ(3, run.exitCode) << run.err.toStdString();

    // One line per device, as each answers.
    QMap<QString, bool> written;
    // Each output line is a JSON object naming a device and whether the write to it was ok.
    for (const QByteArray& line : run.out.trimmed().split('\n')) {
        const QJsonObject answer = jsonOf(line);
        written.insert(answer.value(QStringLiteral("device")).toString(),
                       answer.value(QStringLiteral("ok")).toBool());
    }
    // Sixty distinct devices answered, none of them missing.
    ASSERT_EQ(kDevices, written.size()) << run.out.toStdString();
    for (int index = 0; index < kDevices; ++index) {
        SCOPED_TRACE(devices.at(index).toStdString());
        ASSERT_TRUE(written.contains(devices.at(index)));
        // Only the first device, the one that is not ready, may have failed.
        EXPECT_EQ(index != 0, written.value(devices.at(index)));
    }
    // Each device keeps a book of its own: the first still holds what it held.
    EXPECT_EQ(firstBefore, readFile(firstState));
    const AbectlResult last =
        abectl.run({QStringLiteral("read"), QStringLiteral("--net"), devices.constLast(),
                    QStringLiteral("--format"), QStringLiteral("json")});
    // The last device holds exactly the book's one fax entry.
    EXPECT_EQ(book.value(QStringLiteral("fax")), jsonOf(last.out).value(QStringLiteral("fax")))
        << last.err.toStdString();
}

TEST(AbectlHostileDeviceTest, AReadFromADeviceThatAnswersGarbageFailsClearly)
{
    AbectlProcess abectl;
    ASSERT_TRUE(abectl.isValid());
    // Each script gives the fake device's answer: an HTTP reply whose body is not a device's
    // answer, or bytes without a status line.
    const std::vector<HostileStep> scripts[] = {
        {{"HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\nnot a device", 1}},
        {{"garbage without a status line\r\n\r\n", 1}},
    };
    for (const std::vector<HostileStep>& script : scripts) {
        HostileDevice hostile(script);
        QString error;
        ASSERT_TRUE(hostile.start(testAddress(), 0, &error)) << error.toStdString();
        const QString address = testAddress() + QLatin1Char(':') + QString::number(hostile.port());
        const AbectlResult read = abectl.run({QStringLiteral("read"), QStringLiteral("--net"), address});
        // finished shows that abectl ended on its own.
        EXPECT_TRUE(read.finished);
        EXPECT_EQ(2, read.exitCode);
        EXPECT_TRUE(read.out.isEmpty());
        // Exit 2, nothing on stdout, and an error that names the address that answered.
        EXPECT_TRUE(read.err.contains(address.toUtf8())) << read.err.toStdString();
    }
}

// Someone else changes the device's book between abectl's read and its write: the device refuses
// the write, which named the version abectl read, and abectl says so and exits 4.
TEST(AbectlChangedDeviceTest, AWriteNamesTheVersionItReadAndARefusalExitsFour)
{
    AbectlProcess abectl;
    ASSERT_TRUE(abectl.isValid());
    DeviceSimulator empty;
    // A device with an empty book supplies the bytes of a real book answer, which the fake device
    // then sends.
    ASSERT_TRUE(startSimulator(empty, {}));
    const httplib::Result answer = rawDeviceRequest(empty, "GET", "/addressbook");
    ASSERT_TRUE(answer);
    const QByteArray book = QByteArray::fromStdString(answer->body);
    const AbectlResult read =
        abectl.run({QStringLiteral("read"), QStringLiteral("--net"), deviceOption(empty)});
    ASSERT_EQ(0, read.exitCode) << read.err.toStdString();
    // abectl's own read of that book, with one fax entry added, is the book to write.
    QJsonObject edited = jsonOf(read.out);
    putRecord(edited, QStringLiteral("fax"), 1,
              {{QStringLiteral("id"), 1},
               {QStringLiteral("name"), QStringLiteral("Night Desk")},
               {QStringLiteral("number"), QStringLiteral("0111")}});
    const QString bookPath = abectl.filePath(QStringLiteral("book.json"));
    ASSERT_TRUE(writeFile(bookPath, bytesOf(edited)));

    // The body follows its Content-Length, so both book answers carry the empty book in full.
    const QByteArray withBook = "Content-Length: " + QByteArray::number(book.size()) + "\r\n\r\n" + book;
    // The fake device answers three connections in turn: a status reply, the book with version A1,
    // and a 409 Conflict with version A2.
    HostileDevice device(ScriptsByConnection{{
        {{"HTTP/1.1 200 OK\r\nX-Abif-Result: 0x00000000\r\nX-Abif-Status: 0x21000000\r\n"
          "Content-Length: 0\r\n\r\n"}},
        {{"HTTP/1.1 200 OK\r\nX-Abif-Result: 0x00000000\r\nX-Abif-Book-Version: 0x00000000000000A1\r\n"
          + withBook}},
        {{"HTTP/1.1 409 Conflict\r\nX-Abif-Result: 0x20000015\r\nX-Abif-Book-Version: 0x00000000000000A2\r\n"
          + withBook}},
    }});
    QString error;
    ASSERT_TRUE(device.start(testAddress(1), 0, &error)) << error.toStdString();
    const QString address = testAddress(1) + QLatin1Char(':') + QString::number(device.port());

    const AbectlResult write =
        abectl.run({QStringLiteral("write"), QStringLiteral("--net"), address, bookPath});
    EXPECT_TRUE(write.finished);
    EXPECT_EQ(4, write.exitCode);
    EXPECT_TRUE(write.err.contains("changed by someone else")) << write.err.toStdString();
    const QList<QByteArray> heads = device.requestHeads();
    ASSERT_EQ(3, heads.size());
    // The third request is the POST of the changes, and it carries the version that was read, A1,
    // which the device compares with its own.
    EXPECT_TRUE(heads.at(2).startsWith("POST /addressbook/changes")) << heads.at(2).toStdString();
    EXPECT_TRUE(heads.at(2).contains("X-Abif-Book-Version: 0x00000000000000A1")) << heads.at(2).toStdString();
    const QList<QByteArray> lines = readFile(abectl.auditLogPath()).trimmed().split('\n');
    ASSERT_EQ(1, lines.size());
    // The refused write is logged too, with a result that says why.
    EXPECT_TRUE(jsonOf(lines.first())
                    .value(QStringLiteral("result"))
                    .toString()
                    .startsWith(QStringLiteral("book changed by someone else")));
}

TEST(AbectlDiscoveryTest, FindsTheDeviceThatAnswersOnTheSubnet)
{
    AbectlProcess abectl;
    SimulatorFleet fleet;
    QString error;
    // One simulated device is moved to the test address; discover searches the subnet of that
    // address on the fleet's SNMP port, with --timeout 1.
    QList<SimulatedDevice> devices = SimulatorFleet::loopbackDevices(1);
    devices.first().address = testAddress();
    ASSERT_TRUE(fleet.start(devices, &error)) << error.toStdString();
    const AbectlResult run = abectl.run(
        {QStringLiteral("discover"), QStringLiteral("--subnet"), testAddress(), QStringLiteral("--snmp-port"),
         QString::number(fleet.snmpPort()), QStringLiteral("--timeout"), QStringLiteral("1"),
         QStringLiteral("--format"), QStringLiteral("json")});
    EXPECT_EQ(0, run.exitCode) << run.err.toStdString();
    const QJsonObject found = jsonOf(run.out.trimmed());
    // The one device found is reported with its address and with the simulated device's name and
    // location.
    EXPECT_EQ(testAddress(), found.value(QStringLiteral("address")).toString()) << run.out.toStdString();
    EXPECT_EQ(QStringLiteral("Quillon 1"), found.value(QStringLiteral("name")).toString());
    EXPECT_EQ(QStringLiteral("Floor 1"), found.value(QStringLiteral("location")).toString());
}

// A program of another local user in the device's place: abectl sends it nothing and says why.
TEST_F(AbectlDeviceTest, AListenerOfAnotherUserGetsNothingAndTheUserHearsWhy)
{
    // The test needs another user's account to run the simulator under; without one it is skipped.
    const TemporaryUser other;
    if (!other.isValid())
        GTEST_SKIP() << "no account of another user: " << other.reason().toStdString();
    DeviceSimulator impostor;
    impostor.setPanelPassword(kPanelPassword);
    impostor.runAs(other.uid(), other.gid());
    // It answers where the USB link's proxy does: 127.0.0.1, port 60000, which abectl always asks.
    QString error;
    if (!impostor.start(QStringLiteral("127.0.0.1"), 60000, {QStringLiteral("--demo")}, &error))
        GTEST_SKIP() << "the USB proxy's port is not free here: " << error.toStdString();

    const AbectlResult read = abectl.run({QStringLiteral("read"), QStringLiteral("--usb")});
    // abectl refuses the listener: exit 2, no book on stdout, a reason naming another user, and
    // the panel password nowhere in the error.
    EXPECT_EQ(2, read.exitCode);
    EXPECT_TRUE(read.out.isEmpty()) << read.out.toStdString();
    EXPECT_TRUE(read.err.contains("another user")) << read.err.toStdString();
    EXPECT_FALSE(read.err.contains(kPanelPassword.toUtf8()));
}
