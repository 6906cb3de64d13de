#include "abxchg/DeviceLink.h"

#include "abxchg/Container.h"
#include "abxchg/DeviceConfig.h"
#include "abxchg/DeviceProtocol.h"
#include "abxchg/abxchgif.h"

#include <httplib.h>

#include <atomic>
#include <csignal>
#include <ctime>

#include <pthread.h>

namespace
{
// The device's panel password is four digits; anything longer than this is no password of it.
constexpr qsizetype kMaxPasswordLength = 64;

std::atomic<uint64_t> g_bytesSent{0};
std::atomic<uint64_t> g_bytesReceived{0};

// A device that closes the connection while a request is still being written makes the write
// raise SIGPIPE, which ends a program that has not chosen to ignore it. A library must not
// change the program's signal handling, so the signal is held on the calling thread for the
// length of the request and a SIGPIPE raised meanwhile is taken off before it is released.
class SigpipeHold
{
public:
    SigpipeHold()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        m_held = pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous) == 0;
    }
    ~SigpipeHold()
    {
        if (!m_held)
            return;
        sigset_t pending;
        sigpending(&pending);
        if (!m_wasPending && sigismember(&pending, SIGPIPE) == 1) {
            const timespec noWait{0, 0};
            sigtimedwait(&m_pipe, nullptr, &noWait);
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    SigpipeHold(const SigpipeHold&) = delete;
    SigpipeHold& operator=(const SigpipeHold&) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_wasPending = false;
    bool m_held = false;
};

// The password goes into a header line: only printable ASCII may, or it could end the line and
// add headers of its own.
bool isSafePassword(const QString& password)
{
    if (password.size() > kMaxPasswordLength)
        return false;
    for (const QChar c : password) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

size_t headerBytes(const httplib::Headers& headers)
{
    size_t bytes = 2; // the empty line that ends them
    for (const auto& [name, value] : headers)
        bytes += name.size() + 2 + value.size() + 2;
    return bytes;
}

void countTraffic(const httplib::Request& request, const httplib::Response& response)
{
    // Request line "METHOD path HTTP/1.1", status line "HTTP/1.1 200 OK".
    g_bytesSent += request.method.size() + 1 + request.path.size() + 11 + headerBytes(request.headers);
    g_bytesReceived +=
        response.version.size() + 1 + 3 + 1 + response.reason.size() + 2 + headerBytes(response.headers);
}

time_t wholeSeconds(uint32_t milliseconds)
{
    return static_cast<time_t>(milliseconds / 1000);
}

time_t remainingMicroseconds(uint32_t milliseconds)
{
    return static_cast<time_t>(milliseconds % 1000) * 1000;
}

struct Reply
{
    uint32_t result = ABIF_E_FAILED;
    uint32_t status = ABIF_E_FAILED; // a device that names no status is not known to be ready
    QByteArray body;
};

// One request; the reply's result is the device's, or ABIF_E_CONNECTION when no whole answer came.
Reply exchange(const DeviceEndpoint& device, const char* method, const char* path, const QString& password,
               const QByteArray& body)
{
    Reply reply;
    if (!isSafePassword(password)) {
        reply.result = ABIF_E_PASSWORD;
        return reply;
    }
    httplib::Client client(device.host, device.port);
    const DeviceConfig::Settings settings = DeviceConfig::current();
    const uint32_t connectMs = settings.connectTimeoutMs;
    const uint32_t readMs = settings.readTimeoutMs;
    client.set_connection_timeout(wholeSeconds(connectMs), remainingMicroseconds(connectMs));
    client.set_read_timeout(wholeSeconds(readMs), remainingMicroseconds(readMs));
    client.set_write_timeout(wholeSeconds(readMs), remainingMicroseconds(readMs));
    client.set_keep_alive(false);
    client.set_logger(countTraffic);

    httplib::Request request;
    request.method = method;
    request.path = path;
    if (!password.isEmpty())
        request.set_header(DeviceProtocol::kPasswordHeader, password.toStdString());
    if (!body.isEmpty()) {
        request.set_header("Content-Type", DeviceProtocol::kContentType);
        request.body.assign(body.constData(), static_cast<size_t>(body.size()));
    }
    bool tooLarge = false;
    request.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
        if (static_cast<size_t>(reply.body.size()) + length > DeviceProtocol::kMaxPayloadBytes) {
            tooLarge = true;
            return false;
        }
        reply.body.append(data, static_cast<qsizetype>(length));
        return true;
    };

    httplib::Response response;
    httplib::Error error = httplib::Error::Success;
    bool answered = false;
    {
        const SigpipeHold hold;
        answered = client.send(request, response, error);
    }
    g_bytesSent += request.body.size();
    g_bytesReceived += static_cast<uint64_t>(reply.body.size());
    if (tooLarge) {
        reply.result = ABIF_E_CORRUPT;
        return reply;
    }
    if (!answered) {
        reply.result = ABIF_E_CONNECTION;
        return reply;
    }
    uint32_t result = ABIF_E_FAILED;
    if (!DeviceProtocol::parseWord(response.get_header_value(DeviceProtocol::kResultHeader), result))
        result = ABIF_E_FAILED; // not the address book service of a device of ours
    else if (result == ABIF_OK && response.status != 200)
        result = ABIF_E_FAILED;
    reply.result = result;
    DeviceProtocol::parseWord(response.get_header_value(DeviceProtocol::kStatusHeader), reply.status);
    return reply;
}

// The device's book from an answer that carries one.
int32_t decodeBook(const Reply& reply, DataSet& book)
{
    DataSet decoded;
    if (decodeContainer(reply.body, ContainerContent::DevicePayload, decoded) != ABIF_OK)
        return ABIF_E_CORRUPT;
    for (const RecordKind kind : printerRecordKinds())
        book.setBytes(kind, decoded.bytes(kind));
    return static_cast<int32_t>(reply.result);
}
} // namespace

uint32_t DeviceLink::queryStatus(const DeviceEndpoint& device)
{
    const Reply reply = exchange(device, "GET", DeviceProtocol::kStatusPath, QString(), QByteArray());
    return reply.result == ABIF_OK ? reply.status : reply.result;
}

int32_t DeviceLink::fetchBook(const DeviceEndpoint& device, const QString& password, DataSet& book)
{
    const Reply reply = exchange(device, "GET", DeviceProtocol::kBookPath, password, QByteArray());
    return reply.result == ABIF_OK ? decodeBook(reply, book) : static_cast<int32_t>(reply.result);
}

int32_t DeviceLink::sendChanges(const DeviceEndpoint& device, const QString& password,
                                const QByteArray& changes, DataSet& book)
{
    const Reply reply = exchange(device, "POST", DeviceProtocol::kChangesPath, password, changes);
    if (reply.result == ABIF_OK || reply.result == ABIF_E_FAX_DELAYED)
        return decodeBook(reply, book);
    return static_cast<int32_t>(reply.result);
}

int32_t DeviceLink::replaceBook(const DeviceEndpoint& device, const QString& password, const QByteArray& book)
{
    return static_cast<int32_t>(exchange(device, "PUT", DeviceProtocol::kBookPath, password, book).result);
}

void DeviceLink::traffic(uint64_t& sent, uint64_t& received)
{
    sent = g_bytesSent;
    received = g_bytesReceived;
}
