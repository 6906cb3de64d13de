// The device link against real simulators over loopback: a full printer book read (budget
// 20 ms), the bytes of an update of one entry (budget 2 KB), and distribution of a full book to
// 100 devices that each take 200 ms to answer (budget 1 s in all), both in one library call and
// through the distribution dialog's own path (a send per device, each row answered as it comes),
// and the dialog's whole send with every device's book read and compared first (budget 1.5 s).
// Prints its figures.
#include "abxchg/AbifDestinationList.h"
#include "abxchg/abxchgif.h"
#include "exchange/DistributionPreview.h"
#include "exchange/DistributionRun.h"
#include "exchange/PrinterBookSend.h"
#include "exchange/RecordConversion.h"
#include "model/AdrData.h"
#include "model/AdrMemberAioFax.h"
#include "support/DeviceSimulator.h"
#include "support/FullBooks.h"
#include "support/LibrarySupport.h"
#include "support/SimulatorBook.h"
#include "support/TemporaryJournal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
// Fifty timed reads, so that the median and the worst of them can be printed.
constexpr int kReadRounds = 50;
constexpr int kDevices = 100;

// Loopback addresses of their own, apart from those of the tests.
QString benchAddress(int index)
{
    return QStringLiteral("127.0.3.%1").arg(index + 1);
}

// Takes the values by copy so the caller's order is kept. For an even count it returns the upper
// middle value: 50 rounds give index 25, the 26th smallest. An empty vector makes at() throw.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Returns 0 when the reads and the update succeed and 1 at the first failure, which main folds
// into its exit code.
int measureReadAndUpdate(AbifDataHandle fullSet)
{
    DeviceSimulator device;
    QString error;
    // The simulator is given the full book before any timed read, so every round reads a full
    // book.
    if (!device.start(benchAddress(0), 0, {}, &error) || !writeBookToSimulator(device, fullSet)) {
        std::fprintf(stderr, "device did not come up or take the book: %s\n", qPrintable(error));
        return 1;
    }
    // The library addresses the device by this id, not by its loopback address.
    const std::u16string id = device.deviceId();
    std::array<AbifChar, ABIF_TEXT_BUFFER_CHARS> password{};
    std::vector<double> readMs;
    for (int round = 0; round < kReadRounds; ++round) {
        // A fresh set each round, so no read adds to the last one. The set is released after the
        // timer is read, so its release is not timed.
        ScopedSet set;
        QElapsedTimer timer;
        timer.start();
        if (AbifDevice_ReadData(id.c_str(), set, 8, password.data()) != ABIF_OK) {
            std::fprintf(stderr, "read failed\n");
            return 1;
        }
        // Nanoseconds to milliseconds: 4,500,000 ns gives 4.5 ms.
        readMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("full book read over loopback: median %.2f ms, worst %.2f ms (budget 20 ms)\n",
                medianOf(readMs), *std::max_element(readMs.begin(), readMs.end()));

    // An untimed read gives the state the update compares against. Its result is not checked.
    ScopedSet lastRead;
    AbifDevice_ReadData(id.c_str(), lastRead, 8, password.data());
    CAdrData edited;
    fillFullBooks(edited);
    // A fax entry with id 100 put into a second full model, so the new set built from it differs
    // from the last read in that entry.
    CAdrMemberAioFax fax;
    fax.SetId(100);
    fax.SetName(QStringLiteral("Renamed"));
    fax.setPhoneNumber(QStringLiteral("0123456789"));
    edited.Put(&fax);
    ScopedSet newSet;
    ScopedSet resultSet;
    AddPrinterKinds(newSet, edited);
    // The traffic counters are read before and after the update, so the differences count only the
    // update's bytes.
    uint64_t sentBefore = 0;
    uint64_t receivedBefore = 0;
    Abif_GetDeviceTraffic(&sentBefore, &receivedBefore);
    if (AbifDevice_UpdateData(id.c_str(), lastRead, newSet, resultSet, 40, password.data()) != ABIF_OK) {
        std::fprintf(stderr, "update failed\n");
        return 1;
    }
    uint64_t sent = 0;
    uint64_t received = 0;
    Abif_GetDeviceTraffic(&sent, &received);
    std::printf("update of one entry: %llu bytes sent, headers included (budget 2048); %llu bytes received\n",
                static_cast<unsigned long long>(sent - sentBefore),
                static_cast<unsigned long long>(received - receivedBefore));
    return 0;
}

// The dialog's path: every row's status updated as its device answers, until the last.
int measureDistributionRun(const CAdrData& full)
{
    // The journal and the model given to the sender must outlive the run. Both live until this
    // function returns.
    const TemporaryJournal writes;
    DistributionRun run(std::make_shared<const PrinterBookSend>(&full, writes.journal()));
    QList<DistributionTarget> targets;
    for (int i = 0; i < kDevices; ++i)
        targets.append({i, benchAddress(i), -1});
    int written = 0;
    int answered = 0;
    // Each answer is counted, and only ABIF_OK results count as written, so the printed figures
    // show failed devices as well as missing answers.
    QObject::connect(&run, &DistributionRun::deviceAnswered, [&](int, quint32 result) {
        ++answered;
        written += result == ABIF_OK ? 1 : 0;
    });
    QEventLoop loop;
    QObject::connect(&run, &DistributionRun::finished, &loop, &QEventLoop::quit);
    // The timer spans from start to the finished signal that ends the event loop, which covers
    // every device's answer.
    QElapsedTimer timer;
    timer.start();
    run.start(targets);
    loop.exec();
    const double elapsedMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("full book to %d devices of 200 ms latency through the dialog's path: %.0f ms in all, "
                "%d rows answered, %d written (budget 1000 ms)\n",
                kDevices, elapsedMs, answered, written);
    // Succeeds only if all 100 devices were written.
    return written == kDevices ? 0 : 1;
}

// The dialog's whole send: every device read and compared with the book, then every device sent.
int measurePreviewedDistribution(const CAdrData& full)
{
    const TemporaryJournal writes;
    // The preview and the run share one sender object, so the book each device is compared with is
    // the book it is then sent.
    const auto book = std::make_shared<const PrinterBookSend>(&full, writes.journal());
    DistributionPreview preview(book);
    DistributionRun run(book);
    QList<DistributionTarget> targets;
    for (int i = 0; i < kDevices; ++i)
        targets.append({i, benchAddress(i), -1});
    int read = 0;
    int written = 0;
    double readMs = 0;
    QElapsedTimer timer;
    QEventLoop loop;
    QObject::connect(&preview, &DistributionPreview::deviceRead,
                     [&](int, quint32 result) { read += result == ABIF_OK ? 1 : 0; });
    // The run is started from the preview's finished slot, so one timer covers both phases and
    // readMs marks where reading ended.
    QObject::connect(&preview, &DistributionPreview::finished, [&] {
        readMs = double(timer.nsecsElapsed()) / 1e6;
        run.start(targets);
    });
    QObject::connect(&run, &DistributionRun::deviceAnswered,
                     [&](int, quint32 result) { written += result == ABIF_OK ? 1 : 0; });
    QObject::connect(&run, &DistributionRun::finished, &loop, &QEventLoop::quit);
    timer.start();
    preview.start(targets);
    loop.exec();
    const double elapsedMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("full book to %d devices of 200 ms latency, each device read and compared first: %.0f ms "
                "in all, of which %.0f ms reading; %d read, %d written (budget 1500 ms)\n",
                kDevices, elapsedMs, readMs, read, written);
    // Both phases must succeed for every device.
    return read == kDevices && written == kDevices ? 0 : 1;
}

// The simulators live until this function returns, which covers the two dialog-path measurements
// called at its end.
int measureDistribution(AbifDataHandle fullSet, const CAdrData& full)
{
    std::vector<std::unique_ptr<DeviceSimulator>> devices;
    quint16 port = 0;
    QString error;
    for (int i = 0; i < kDevices; ++i) {
        devices.push_back(std::make_unique<DeviceSimulator>());
        // The first simulator starts with port 0. Each later one starts on the port the one before
        // reports, so all of them share one port number across their addresses.
        if (!devices.back()->start(benchAddress(i), port,
                                   {QStringLiteral("--latency-ms"), QStringLiteral("200")}, &error)) {
            std::fprintf(stderr, "device %d did not come up: %s\n", i, qPrintable(error));
            return 1;
        }
        port = devices.back()->port();
    }
    AbifDestinationList destinations;
    for (int i = 0; i < kDevices; ++i)
        destinations.add(uint32_t(i), benchAddress(i).toStdU16String(), ABIF_NO_PASSWORD);
    // Points the library at the shared port before the write.
    Abif_SetDevicePorts(port, 60000);
    QElapsedTimer timer;
    timer.start();
    // The first simulator's id names the source. The destination list carries all 100 addresses,
    // the first included.
    const int32_t result = AbifDevice_WriteData(devices.front()->deviceId().c_str(), fullSet, 8,
                                                destinations.records(), kDevices);
    const double elapsedMs = double(timer.nsecsElapsed()) / 1e6;
    int written = 0;
    // Devices are counted by each destination's own result. The overall code is only printed, in
    // hex.
    for (int i = 0; i < kDevices; ++i)
        written += destinations.at(i).result == ABIF_OK ? 1 : 0;
    std::printf("full book to %d devices of 200 ms latency: %.0f ms in all, %d written, result 0x%08X "
                "(budget 1000 ms)\n",
                kDevices, elapsedMs, written, static_cast<unsigned>(result));
    // The && chain skips the two dialog-path measurements when the library call did not write to
    // every device.
    return written == kDevices && measureDistributionRun(full) == 0 && measurePreviewedDistribution(full) == 0
               ? 0
               : 1;
}
} // namespace

int main(int argc, char** argv)
{
    // The event loops and signals used by the distribution measurements need a core application.
    QCoreApplication app(argc, argv);
    CAdrData full;
    fillFullBooks(full);
    ScopedSet fullSet;
    // The model is converted once, and the same set serves the reads, the update and the library's
    // distribution.
    if (AddPrinterKinds(fullSet, full) != ResultCode::Ok) {
        std::fprintf(stderr, "the full book did not convert\n");
        return 1;
    }
    // Distribution is measured only if the read and update measurements succeed; any failure exits
    // with 1.
    return measureReadAndUpdate(fullSet) != 0 || measureDistribution(fullSet, full) != 0 ? 1 : 0;
}
