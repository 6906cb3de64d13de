#include "abxchg/Distribution.h"

#include "abxchg/DeviceExchange.h"
#include "abxchg/DeviceProtocol.h"
#include "abxchg/FileIo.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Transfers under way at once. Each device answers in its own time, so a send takes about
// (destinations / this) times the slowest device's answer. Half the 100 devices a send may
// have: the largest send takes two rounds, without opening a connection per device at once.
constexpr int32_t kMaxConnections = 50;
// The longest wait for network activity before the transfers are looked at again; libcurl's
// own timers (timeouts, deadlines) wake it sooner.
constexpr int kPollMs = 1000;

struct MultiCleanup
{
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using MultiHandle = std::unique_ptr<CURLM, MultiCleanup>;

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

// The replace request for one destination; null for an address that is no address.
std::unique_ptr<DeviceExchange> replaceRequest(const QByteArray& book, const AbifDestination& destination,
                                               uint16_t port)
{
    QString urlHost;
    DeviceEndpoint endpoint;
    if (!destinationHost(destination, urlHost) || !parseDeviceUrl(deviceUrl(urlHost, port), endpoint))
        return nullptr;
    const QString password = destination.password == ABIF_NO_PASSWORD
                                 ? QString()
                                 : QStringLiteral("%1").arg(destination.password, 4, 10, QLatin1Char('0'));
    return std::make_unique<DeviceExchange>(endpoint, "PUT", DeviceProtocol::kBookPath, password, book);
}

// Every destination's transfer on one thread, at most kMaxConnections at a time.
class BookSend
{
public:
    BookSend(CURLM* multi, const QByteArray& book, AbifDestination* destinations, int32_t count,
             uint16_t port)
        : m_multi(multi), m_book(book), m_destinations(destinations), m_count(count), m_port(port),
          m_exchanges(static_cast<size_t>(count))
    {}

    void run()
    {
        startMore();
        while (m_running > 0) {
            int stillRunning = 0;
            if (curl_multi_perform(m_multi, &stillRunning) != CURLM_OK) {
                abandonRunning();
                return;
            }
            collectFinished();
            startMore();
            if (m_running > 0)
                curl_multi_poll(m_multi, nullptr, 0, kPollMs, nullptr);
        }
    }

private:
    void startMore()
    {
        while (m_running < kMaxConnections && m_next < m_count) {
            const int32_t index = m_next++;
            std::unique_ptr<DeviceExchange> exchange = replaceRequest(m_book, m_destinations[index], m_port);
            if (!exchange) {
                m_destinations[index].result = ABIF_E_INVALID_ARGUMENT;
                continue;
            }
            CURL* handle = exchange->handle();
            if (!handle) {
                m_destinations[index].result = exchange->finish(CURLE_OK).result;
                continue;
            }
            curl_easy_setopt(handle, CURLOPT_PRIVATE, &m_destinations[index]);
            if (curl_multi_add_handle(m_multi, handle) != CURLM_OK) {
                m_destinations[index].result = ABIF_E_FAILED;
                continue;
            }
            m_exchanges[static_cast<size_t>(index)] = std::move(exchange);
            ++m_running;
        }
    }

    void collectFinished()
    {
        int waiting = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &waiting)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            CURL* handle = message->easy_handle;
            const CURLcode code = message->data.result;
            char* owner = nullptr;
            curl_easy_getinfo(handle, CURLINFO_PRIVATE, &owner);
            auto* destination = reinterpret_cast<AbifDestination*>(owner);
            curl_multi_remove_handle(m_multi, handle);
            std::unique_ptr<DeviceExchange>& exchange =
                m_exchanges[static_cast<size_t>(destination - m_destinations)];
            destination->result = exchange->finish(code).result;
            exchange.reset();
            --m_running;
        }
    }

    // The multi handle failed: the transfers still under way end unanswered, the others untried.
    void abandonRunning()
    {
        for (size_t i = 0; i < m_exchanges.size(); ++i) {
            if (!m_exchanges[i])
                continue;
            curl_multi_remove_handle(m_multi, m_exchanges[i]->handle());
            m_destinations[i].result = m_exchanges[i]->finish(CURLE_ABORTED_BY_CALLBACK).result;
            m_exchanges[i].reset();
        }
        for (int32_t i = m_next; i < m_count; ++i)
            m_destinations[i].result = ABIF_E_FAILED;
        m_running = 0;
    }

    CURLM* m_multi;
    const QByteArray& m_book;
    AbifDestination* m_destinations;
    const int32_t m_count;
    const uint16_t m_port;
    std::vector<std::unique_ptr<DeviceExchange>> m_exchanges; // by destination, while under way
    int32_t m_next = 0;
    int32_t m_running = 0;
};
} // namespace

int32_t distributeBook(const QByteArray& book, AbifDestination* destinations, int32_t count, uint16_t port)
{
    const MultiHandle multi(DeviceExchange::libraryReady() ? curl_multi_init() : nullptr);
    if (!multi) {
        std::for_each(destinations, destinations + count,
                      [](AbifDestination& destination) { destination.result = ABIF_E_FAILED; });
        return ABIF_E_FAILED;
    }
    BookSend(multi.get(), book, destinations, count, port).run();
    const bool allWritten =
        std::all_of(destinations, destinations + count,
                    [](const AbifDestination& destination) { return destination.result == ABIF_OK; });
    return allWritten ? ABIF_OK : ABIF_E_FAILED;
}
