// The snapshots of device books: owner-only backup files that read back as kept, a bound per
// device with the oldest removed first, also when several threads keep at once, and ids that
// never name a path.
#include "exchange/DeviceSnapshots.h"
#include "exchange/AdrInputOutput.h"
#include "exchange/ServerEntryRules.h"
#include "model/AdrData.h"
#include "support/FileModes.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
// The device key includes the port; the bound test keeps a "usb" device beside it to show that
// each device has a separate bound.
const QString kDevice = QStringLiteral("192.0.2.7:8080");

// A book of one fax entry, fax 1 named name.
struct NamedBook
{
    // The fax name tells the snapshots apart when faxNameIn reads one back.
    explicit NamedBook(const QString& name)
    {
        CAdrMemberAioFax fax;
        fax.SetId(1);
        fax.SetName(name);
        fax.setPhoneNumber(QStringLiteral("0123"));
        books.Put(&fax);
    }
    CAdrData books;
};

// Returns an empty name when the restore fails or the book has no fax 1, so a bad file never
// matches an expected name.
QString faxNameIn(const QString& file)
{
    CAdrData books;
    RefusedServerEntry refused;
    if (CAdrInputOutput::RestoreFrom(file, &books, refused) != ResultCode::Ok)
        return {};
    const auto* fax = books.faxEntryMap().Lookup(1);
    return fax ? fax->GetName() : QString();
}

class DeviceSnapshotsTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp skips the test body, so no test runs without a usable folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QTemporaryDir folder;
};

TEST_F(DeviceSnapshotsTest, KeepsOwnerOnlyFilesWithinTheBoundOldestRemovedFirst)
{
    constexpr int kBound = 3;
    const DeviceSnapshots snapshots(folder.filePath(QStringLiteral("snapshots")), kBound);
    QStringList kept;
    // Five keeps with a bound of 3: the snapshots from i = 0 and 1 are removed, and those from 2
    // to 4 still resolve to a file.
    for (int i = 0; i < kBound + 2; ++i) {
        kept.append(snapshots.keep(kDevice, NamedBook(QStringLiteral("Version %1").arg(i)).books));
        ASSERT_FALSE(kept.last().isEmpty()) << i;
    }
    ASSERT_FALSE(snapshots.keep(QStringLiteral("usb"), NamedBook(QStringLiteral("USB")).books).isEmpty())
        << "another device has a bound of its own";
    for (int i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(i >= 2, !snapshots.fileOf(kept.at(i)).isEmpty());
    }
    const QString newest = snapshots.fileOf(kept.last());
    EXPECT_EQ(QStringLiteral("Version 4"), faxNameIn(newest));
    EXPECT_EQ(kDevice, snapshots.deviceOf(kept.last()));
    // The snapshot file is owner read/write only, and both its folder and the snapshots folder are
    // owner only.
    EXPECT_EQ(0600u, permissionsOf(newest));
    EXPECT_EQ(0700u, permissionsOf(QFileInfo(newest).absolutePath()));
    EXPECT_EQ(0700u, permissionsOf(snapshots.folder()));
}

TEST_F(DeviceSnapshotsTest, ThreadsKeepingAtOnceGetIdsOfTheirOwnAndTheBoundHolds)
{
    // Eight threads keep under a bound of five: the eight ids must all differ, and exactly five of
    // them still resolve to a file afterwards.
    constexpr int kBound = 5;
    constexpr int kThreads = 8;
    const DeviceSnapshots snapshots(folder.filePath(QStringLiteral("snapshots")), kBound);
    std::vector<QString> ids(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back(
            [&, i] { ids[size_t(i)] = snapshots.keep(kDevice, NamedBook(QString::number(i)).books); });
    for (std::thread& thread : threads)
        thread.join();
    QSet<QString> distinct;
    int stillKept = 0;
    for (const QString& id : ids) {
        ASSERT_FALSE(id.isEmpty());
        distinct.insert(id);
        stillKept += snapshots.fileOf(id).isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(kThreads, distinct.size());
    EXPECT_EQ(kBound, stillKept);
}

TEST_F(DeviceSnapshotsTest, OnlyIdsNameSnapshots)
{
    const DeviceSnapshots snapshots(folder.filePath(QStringLiteral("snapshots")));
    // ".." as a device name still yields a file directly inside the folder, and deviceOf returns
    // the name as given.
    const QString id = snapshots.keep(QStringLiteral(".."), NamedBook(QStringLiteral("Dots")).books);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_TRUE(snapshots.fileOf(id).startsWith(snapshots.folder() + QLatin1Char('/')));
    EXPECT_EQ(QStringLiteral(".."), snapshots.deviceOf(id));
    // Path-like strings, a wildcard, an empty string and a real id with a trailing slash all
    // resolve to no file.
    for (const QString& notAnId :
         {QStringLiteral("../audit"), QStringLiteral("*"), QString(), id + QLatin1Char('/')})
        EXPECT_TRUE(snapshots.fileOf(notAnId).isEmpty()) << notAnId.toStdString();
    // An empty device name is refused with an empty id.
    EXPECT_TRUE(snapshots.keep(QString(), NamedBook(QStringLiteral("Nobody")).books).isEmpty());
}
} // namespace
