#include "abxchg/Distribution.h"

#include "abxchg/DeviceLink.h"
#include "abxchg/FileIo.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace
{
// Connections open at once. Each device answers in its own time, so a send takes about
// (destinations / this) times the slowest device's answer. Half the 100 devices a send may
// have: the largest send takes two rounds, without opening a connection per device at once.
constexpr int32_t kMaxConnections = 50;

// The address text the record points at, as a device URL takes it.
bool destinationHost(const AbifDestination& destination, QString& urlHost)
{
    // The text holds 16-bit characters: an odd offset cannot be one a caller laid out.
    if (destination.addressOffset == 0 || destination.addressOffset % 2 != 0)
        return false;
    const auto* text = reinterpret_cast<const AbifChar*>(reinterpret_cast<const uint8_t*>(&destination)
                                                         + destination.addressOffset);
    QString address;
    return textArgument(text, address) && urlHostOfAddress(address, urlHost);
}

uint32_t writeOne(const QByteArray& book, const AbifDestination& destination, uint16_t port)
{
    QString urlHost;
    DeviceEndpoint endpoint;
    if (!destinationHost(destination, urlHost) || !parseDeviceUrl(deviceUrl(urlHost, port), endpoint))
        return ABIF_E_INVALID_ARGUMENT;
    const QString password = destination.password == ABIF_NO_PASSWORD
                                 ? QString()
                                 : QStringLiteral("%1").arg(destination.password, 4, 10, QLatin1Char('0'));
    return static_cast<uint32_t>(DeviceLink::replaceBook(endpoint, password, book));
}
} // namespace

int32_t distributeBook(const QByteArray& book, AbifDestination* destinations, int32_t count, uint16_t port)
{
    std::atomic<int32_t> next{0};
    const auto work = [&]() {
        for (int32_t i = next++; i < count; i = next++)
            destinations[i].result = writeOne(book, destinations[i], port);
    };
    std::vector<std::thread> workers;
    const int32_t workerCount = std::min(count, kMaxConnections);
    for (int32_t i = 1; i < workerCount; ++i)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    const bool allWritten =
        std::all_of(destinations, destinations + count,
                    [](const AbifDestination& destination) { return destination.result == ABIF_OK; });
    return allWritten ? ABIF_OK : ABIF_E_FAILED;
}
