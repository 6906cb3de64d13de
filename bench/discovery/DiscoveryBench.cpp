// Figures of the network search against 50 simulated devices on loopback addresses: the time of
// a whole search against the configured search time (budget: that time plus one second), and how
// soon a cancel ends a search.
#include "distribution/DeviceSearch.h"
#include "support/Simulators.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

namespace
{
constexpr int kDevices = 50;

struct Outcome
{
    qint64 elapsedMs = 0;
    int devices = 0;
    // Stays -1 when the search was never cancelled.
    qint64 cancelToEndMs = -1;
};

enum class CancelAt {
    Never,
    FirstDevice,
    AfterStart, // while the first find waits
};

// Runs one search until it ends, in a local event loop, and reports the elapsed time, the devices
// found and the time from the cancel to the end.
Outcome runSearch(const DiscoverySettings& settings, CancelAt cancelAt)
{
    DeviceSearch search;
    QEventLoop loop;
    Outcome outcome;
    QElapsedTimer clock;
    QElapsedTimer sinceCancel;
    auto cancel = [&] {
        // The first call starts the clock and cancels; later calls do nothing, since deviceFound
        // may fire again before the search ends.
        if (!sinceCancel.isValid()) {
            sinceCancel.start();
            search.cancel();
        }
    };
    QObject::connect(&search, &DeviceSearch::deviceFound, [&] {
        ++outcome.devices;
        if (cancelAt == CancelAt::FirstDevice) {
            cancel();
        }
    });
    QObject::connect(&search, &DeviceSearch::searchEnded, &loop, &QEventLoop::quit);
    clock.start();
    search.start(settings);
    if (cancelAt == CancelAt::AfterStart) {
        // Fires 200 ms into the search, from within the loop. The search as context object stops
        // the call if the search is gone.
        QTimer::singleShot(200, &search, cancel);
    }
    loop.exec();
    outcome.elapsedMs = clock.elapsed();
    // The cancel time is measured up to searchEnded, when the loop quits.
    outcome.cancelToEndMs = sinceCancel.isValid() ? sinceCancel.elapsed() : -1;
    return outcome;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    SimulatorFleet fleet;
    QString error;
    QElapsedTimer startUp;
    startUp.start();
    if (!fleet.start(SimulatorFleet::loopbackDevices(kDevices), &error)) {
        QTextStream(stderr) << error << Qt::endl;
        return 1;
    }
    out << kDevices << " simulators on 127.0.0.2-" << kDevices + 1 << " ready in " << startUp.elapsed()
        << " ms" << Qt::endl;

    DiscoverySettings settings;
    settings.communityName = QStringLiteral("public");
    settings.subnet = QStringLiteral("127.0.0.0");
    settings.snmpPort = fleet.snmpPort();
    // Each search time is run in turn, with a budget one second above it: 4 s gives 5000 ms.
    for (const int seconds : {1, 2, 4, 8}) {
        settings.discoveryTimeOut = seconds;
        const Outcome outcome = runSearch(settings, CancelAt::Never);
        const qint64 budgetMs = seconds * 1000 + 1000;
        out << "search time " << seconds << " s: " << outcome.devices << " devices in " << outcome.elapsedMs
            << " ms (budget " << budgetMs << " ms, " << (outcome.elapsedMs <= budgetMs ? "met" : "MISSED")
            << ")" << Qt::endl;
    }

    // A search time long enough that an early end can only come from the cancel.
    settings.discoveryTimeOut = 60;
    const Outcome waiting = runSearch(settings, CancelAt::AfterStart);
    out << "cancel while a find waits: search ended " << waiting.cancelToEndMs << " ms after the cancel"
        << Qt::endl;
    // A finite search time, so the search still ends if no device is found and the cancel never
    // comes.
    settings.discoveryTimeOut = 8;
    const Outcome reporting = runSearch(settings, CancelAt::FirstDevice);
    out << "cancel on the first device: search ended " << reporting.cancelToEndMs << " ms after the cancel, "
        << reporting.devices << " device(s) reported" << Qt::endl;
    return 0;
}
