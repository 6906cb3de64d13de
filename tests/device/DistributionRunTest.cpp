#include "exchange/DistributionRun.h"
#include "exchange/PrinterBookSend.h"
#include "model/AdrData.h"
#include "support/DistributionDevices.h"
#include "support/FullBooks.h"
#include "support/TemporaryJournal.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

namespace
{
constexpr int kAnswerCeilingMs = 60000;

// The full book sent by the program's parallel distribution to real simulated devices, all
// serving on one port as the library reaches every destination on the network port.
class DistributionRunTest : public testing::Test
{
protected:
    void SetUp() override
    {
        fillFullBooks(books);
        book = std::make_shared<const PrinterBookSend>(&books, writes.journal());
    }
    void TearDown() override { Abif_SetDevicePorts(80, 60000); }

    // Runs the targets and gives each row's result once every device answered.
    std::map<int, quint32> run(DistributionRun& distribution, const QList<DistributionTarget>& targets)
    {
        QSignalSpy answered(&distribution, &DistributionRun::deviceAnswered);
        QSignalSpy finished(&distribution, &DistributionRun::finished);
        distribution.start(targets);
        EXPECT_TRUE(distribution.isRunning());
        EXPECT_TRUE(finished.wait(kAnswerCeilingMs));
        std::map<int, quint32> results;
        for (const QList<QVariant>& answer : answered)
            results[answer.at(0).toInt()] = answer.at(1).toUInt();
        EXPECT_EQ(targets.size(), static_cast<qsizetype>(results.size())) << "one answer per device";
        return results;
    }

    TemporaryJournal writes;
    CAdrData books;
    std::shared_ptr<const PrinterBookSend> book;
};

// Every outcome a device can give, each in its own row, in one run.
TEST_F(DistributionRunTest, EveryDeviceAnswersForItsOwnRow)
{
    DistributionDevices devices;
    ASSERT_TRUE(devices.start());

    DistributionRun distribution(book);
    const std::map<int, quint32> results = run(distribution, {{10, devices.taking.address(), -1},
                                                              {11, devices.locked.address(), 42},
                                                              {12, devices.locked.address(), 4321},
                                                              {13, DistributionDevices::downAddress(), -1},
                                                              {14, devices.busy.address(), -1},
                                                              {15, devices.delayed.address(), -1}});

    const std::map<int, quint32> expected = {{10, ABIF_OK},
                                             {11, ABIF_OK},
                                             {12, ABIF_E_PASSWORD},
                                             {13, ABIF_E_CONNECTION},
                                             {14, ABIF_E_SCANNER_BUSY},
                                             {15, ABIF_E_FAX_DELAYED}};
    EXPECT_EQ(expected, results);
    EXPECT_FALSE(distribution.isRunning());
}

// Without a book (an empty history) every device fails and none is written.
TEST_F(DistributionRunTest, NoBookFailsEveryDevice)
{
    DistributionRun distribution(std::make_shared<const PrinterBookSend>(nullptr, writes.journal()));
    const std::map<int, quint32> results =
        run(distribution, {{0, testAddress(0), -1}, {1, testAddress(1), -1}});
    EXPECT_EQ((std::map<int, quint32>{{0, ABIF_E_FAILED}, {1, ABIF_E_FAILED}}), results);
}

// Cancel stops the devices not yet started: with more devices than are written at once, and each
// answer slow, the last ones cannot have started before the cancel.
TEST_F(DistributionRunTest, CancelStopsTheDevicesNotYetStarted)
{
    DeviceSimulator slow;
    ASSERT_TRUE(startSimulator(slow, {QStringLiteral("--latency-ms"), QStringLiteral("500")}, 0));
    ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(slow.port(), 60000));
    constexpr int kDevices = 60;
    QList<DistributionTarget> targets;
    for (int row = 0; row < kDevices; ++row)
        targets.append({row, slow.address(), -1});

    DistributionRun distribution(book);
    QSignalSpy finished(&distribution, &DistributionRun::finished);
    QSignalSpy answered(&distribution, &DistributionRun::deviceAnswered);
    distribution.start(targets);
    distribution.cancel();
    ASSERT_TRUE(finished.wait(kAnswerCeilingMs));

    ASSERT_EQ(kDevices, answered.size());
    int cancelled = 0;
    for (const QList<QVariant>& answer : answered) {
        const quint32 result = answer.at(1).toUInt();
        EXPECT_TRUE(result == ABIF_OK || result == ABIF_E_CANCELLED) << result;
        cancelled += result == ABIF_E_CANCELLED ? 1 : 0;
    }
    EXPECT_GE(cancelled, 10) << "the devices beyond the first round never started";
}
} // namespace
