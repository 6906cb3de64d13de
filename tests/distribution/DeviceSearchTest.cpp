/*
 * Tests DeviceSearch, a Qt object that runs a discovery search and reports through its deviceFound
 * and searchEnded signals, against simulators on loopback. Each test gets its own fleet and search
 * object: SetUp renames the second device, gives the fourth another model, sets every community to
 * one value, and records each deviceFound report together with its index. run waits for
 * searchEnded, while runUntilFound waits for the expected reports and then ends the search through
 * endSearch.
 */
#include "distribution/DeviceSearch.h"
#include "support/QtPrinters.h"
#include "support/SearchWaits.h"
#include "support/Simulators.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// A search where nobody should answer listens this long; a late answer could only hide a fault.
constexpr int kSilentSearchSeconds = 4;

// One deviceFound emission: the index it carried and a copy of the device.
struct Report
{
    int index;
    DiscoveredDevice device;
};

// Three Quillon518 simulators on 127.0.0.2 to 127.0.0.4 and another printer on 127.0.0.5, all
// with the same community.
class DeviceSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QList<SimulatedDevice> devices = SimulatorFleet::loopbackDevices(4);
        devices[1].name = QStringLiteral("Büro Ost");
        devices[3].model = QStringLiteral("Other Printer 9000");
        for (SimulatedDevice& device : devices) {
            device.community = QStringLiteral("kvorna");
        }
        QString error;
        ASSERT_TRUE(fleet.start(devices, &error)) << error.toStdString();
        // Connected before any search starts so that no report is missed; it is the first handler,
        // which lets later handlers see the report already recorded.
        QObject::connect(&search, &DeviceSearch::deviceFound,
                         [this](int index, const DiscoveredDevice& device) {
                             reports.push_back({index, device});
                         });
    }

    // searchSeconds becomes the search's discoveryTimeOut; searches expecting silence pass
    // kSilentSearchSeconds.
    DiscoverySettings settings(const QString& subnet, int searchSeconds = kDeviceSearchSeconds) const
    {
        DiscoverySettings wanted;
        wanted.discoveryTimeOut = searchSeconds;
        wanted.communityName = QStringLiteral("kvorna");
        wanted.subnet = subnet;
        wanted.snmpPort = fleet.snmpPort();
        return wanted;
    }

    // Runs one search to its end.
    void run(const DiscoverySettings& wanted)
    {
        QSignalSpy ended(&search, &DeviceSearch::searchEnded);
        ASSERT_TRUE(search.start(wanted));
        // kSearchCeilingMs bounds the wait so a search that never ends fails the test; exactly one
        // searchEnded must come, and the search must then report itself idle.
        ASSERT_TRUE(ended.wait(kSearchCeilingMs));
        EXPECT_EQ(ended.count(), 1);
        EXPECT_FALSE(search.isRunning());
    }

    // Runs a search until the expected devices are reported, then ends it.
    void runUntilFound(const DiscoverySettings& wanted, int expected)
    {
        QSignalSpy found(&search, &DeviceSearch::deviceFound);
        QSignalSpy ended(&search, &DeviceSearch::searchEnded);
        ASSERT_TRUE(search.start(wanted));
        // Waiting on the count of reports rather than on the end lets the test stop early once
        // every expected device has been reported.
        ASSERT_TRUE(waitForDevices(found, expected));
        ASSERT_TRUE(endSearch(search, ended));
        EXPECT_EQ(ended.count(), 1);
        EXPECT_FALSE(search.isRunning());
    }

    std::vector<QString> addresses() const
    {
        std::vector<QString> found;
        for (const Report& report : reports) {
            found.push_back(report.device.address);
        }
        return found;
    }

    SimulatorFleet fleet;
    DeviceSearch search;
    std::vector<Report> reports;
};

TEST_F(DeviceSearchTest, SweepReportsEachQuillonOnceWithNameLocationModelAndAddress)
{
    runUntilFound(settings(QStringLiteral("127.0.0.0")), 3);
    ASSERT_EQ(reports.size(), 3u);
    // Indexes must run from 0 in report order; this is checked before the sort below reorders by
    // address.
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].index, static_cast<int>(i));
    }
    std::sort(reports.begin(), reports.end(), [](const Report& left, const Report& right) {
        return left.device.address < right.device.address;
    });
    const QString names[] = {QStringLiteral("Quillon 1"), QStringLiteral("Büro Ost"),
                             QStringLiteral("Quillon 3")};
    for (int i = 0; i < 3; ++i) {
        const DiscoveredDevice& device = reports[static_cast<std::size_t>(i)].device;
        EXPECT_EQ(device.address, QStringLiteral("127.0.0.%1").arg(i + 2));
        EXPECT_EQ(device.name, names[i]);
        EXPECT_EQ(device.location, QStringLiteral("Floor %1").arg(i + 1));
        EXPECT_EQ(device.model, QStringLiteral("Pelmora Quillon518"));
    }

    // The next search starts afresh.
    reports.clear();
    // The same search object is reused for one address, and the reports cleared above must receive
    // only that device.
    run(settings(QStringLiteral("127.0.0.3")));
    EXPECT_EQ(addresses(), std::vector<QString>{QStringLiteral("127.0.0.3")});
}

TEST_F(DeviceSearchTest, WrongCommunityFindsNothingAndEnds)
{
    DiscoverySettings wanted = settings(QStringLiteral("127.0.0.0"), kSilentSearchSeconds);
    // The community is changed to one no simulator uses, and the search must still end with
    // nothing reported.
    wanted.communityName = QStringLiteral("public");
    run(wanted);
    EXPECT_TRUE(reports.empty());
}

TEST_F(DeviceSearchTest, OneSearchAtATime)
{
    QSignalSpy ended(&search, &DeviceSearch::searchEnded);
    ASSERT_TRUE(search.start(settings(QStringLiteral("127.0.0.2"))));
    EXPECT_TRUE(search.isRunning());
    // A second start is refused while the first runs, so only the first target is reported.
    EXPECT_FALSE(search.start(settings(QStringLiteral("127.0.0.3"))));
    ASSERT_TRUE(ended.wait(kSearchCeilingMs));
    EXPECT_EQ(addresses(), std::vector<QString>{QStringLiteral("127.0.0.2")});
}

TEST_F(DeviceSearchTest, CancelEndsAWaitingSearchLongBeforeItsTime)
{
    // Each find of this search would wait 15 seconds.
    QSignalSpy ended(&search, &DeviceSearch::searchEnded);
    ASSERT_TRUE(search.start(settings(QStringLiteral("127.0.0.0"), 60)));
    search.cancel();
    // The 10-second wait is shorter than one 15-second find, so the end can only come from the
    // cancel.
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(search.isRunning());
}

TEST_F(DeviceSearchTest, CancelWhileHandlingADeviceStopsFurtherReports)
{
    // The cancel runs inside the first deviceFound after the recording handler from SetUp, so
    // exactly one report is kept and the search must still end.
    QObject::connect(&search, &DeviceSearch::deviceFound, &search, &DeviceSearch::cancel);
    run(settings(QStringLiteral("127.0.0.0")));
    EXPECT_EQ(reports.size(), 1u);
}

TEST(DeviceSearchCloseTest, DeletingARunningSearchStopsItAtAnyPoint)
{
    SimulatorFleet fleet;
    QString error;
    ASSERT_TRUE(fleet.start(SimulatorFleet::loopbackDevices(3), &error)) << error.toStdString();
    DiscoverySettings settings;
    settings.discoveryTimeOut = kDeviceSearchSeconds;
    settings.communityName = QStringLiteral("public");
    settings.subnet = QStringLiteral("127.0.0.0");
    settings.snmpPort = fleet.snmpPort();

    // Closed while the library loads or the first find waits.
    auto* early = new DeviceSearch;
    ASSERT_TRUE(early->start(settings));
    // Deleted straight after start, with no wait for any signal.
    delete early;

    // Closed from the handler of the first device, while the worker waits for it.
    QPointer<DeviceSearch> inReport = new DeviceSearch;
    int handled = 0;
    QObject::connect(inReport, &DeviceSearch::deviceFound, [&] {
        ++handled;
        // The search is deleted from inside its own signal handler.
        delete inReport.data();
    });
    QSignalSpy destroyed(inReport.data(), &QObject::destroyed);
    ASSERT_TRUE(inReport->start(settings));
    ASSERT_TRUE(destroyed.wait(kSearchCeilingMs));
    EXPECT_TRUE(inReport.isNull());
    // One handled report shows that deleting the search stopped any further report.
    EXPECT_EQ(handled, 1);
}
} // namespace
