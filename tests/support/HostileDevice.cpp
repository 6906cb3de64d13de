/*
 * Runs a scripted TCP server on its own thread. start binds a listener and reads back the port
 * actually bound, opens a stop pipe and starts serve, which accepts connections one at a time. For
 * each connection it reads one HTTP-style request up to the end of its declared body, records the
 * head and body under m_lock, then plays a HostileStep script of bytes, repeats and pauses before
 * closing. Connection n plays script n, and all later connections play the last script. Every wait
 * also watches the stop pipe, so stop can end the thread at any point; tests read results through
 * the locked accessors.
 */
#include "support/HostileDevice.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace
{
// The most of a request the device takes in: far above what the library sends.
constexpr qsizetype kMaxRequestBytes = 4 * 1024 * 1024;
constexpr size_t kReadChunk = 64 * 1024;

// True when the client hung up (or broke the connection); bytes it still sends are dropped.
bool clientGone(int socket, short happened)
{
    // An error or a hangup counts as gone at once; otherwise only readable data needs checking.
    if ((happened & (POLLERR | POLLHUP)) != 0)
        return true;
    if ((happened & POLLIN) == 0)
        return false;
    char scratch[4096];
    // A non-blocking read: zero means an orderly close and a real error means a broken connection,
    // while EAGAIN means nothing was there after all.
    const ssize_t read = recv(socket, scratch, sizeof(scratch), MSG_DONTWAIT);
    return read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// The body length a request declares; 0 without one.
qsizetype declaredLength(const QByteArray& headers)
{
    // Names are compared in lowercase, so any spelling of Content-Length matches. The leading CRLF
    // makes the match start a line after the request line. Example: "\r\nContent-Length: 12\r\n"
    // gives " 12", which trims to 12.
    const QByteArray lower = headers.toLower();
    const qsizetype at = lower.indexOf("\r\ncontent-length:");
    if (at < 0)
        return 0;
    // sizeof counts the literal's terminating NUL, hence the minus one.
    const qsizetype start = at + qsizetype(sizeof("\r\ncontent-length:")) - 1;
    const qsizetype end = lower.indexOf("\r\n", start);
    return lower.mid(start, end - start).trimmed().toLongLong();
}
} // namespace

// The single script serves every connection, since the last script is reused.
HostileDevice::HostileDevice(std::vector<HostileStep> script)
    : HostileDevice(ScriptsByConnection{{std::move(script)}})
{}

HostileDevice::HostileDevice(ScriptsByConnection scripts) : m_scripts(std::move(scripts.scripts))
{}

HostileDevice::~HostileDevice()
{
    stop();
}

bool HostileDevice::start(const QString& address, quint16 port, QString* error)
{
    sockaddr_in endpoint{};
    endpoint.sin_family = AF_INET;
    endpoint.sin_port = htons(port);
    if (inet_pton(AF_INET, address.toLatin1().constData(), &endpoint.sin_addr) != 1) {
        *error = QStringLiteral("not an IPv4 address: %1").arg(address);
        return false;
    }
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    socklen_t length = sizeof(endpoint);
    // The steps short-circuit in order, so errno in the message comes from the step that failed;
    // stop then closes whatever was opened.
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&endpoint), sizeof(endpoint)) != 0
        || listen(m_listener, 64) != 0
        || getsockname(m_listener, reinterpret_cast<sockaddr*>(&endpoint), &length) != 0
        || pipe2(m_stopPipe, O_CLOEXEC) != 0) {
        *error = QStringLiteral("cannot listen on %1 port %2: %3")
                     .arg(address)
                     .arg(port)
                     .arg(QString::fromLocal8Bit(strerror(errno)));
        stop();
        return false;
    }
    m_address = address;
    // getsockname rewrote endpoint, so this is the bound port even when the caller asked for 0.
    m_port = ntohs(endpoint.sin_port);
    m_thread = std::thread([this]() { serve(); });
    return true;
}

void HostileDevice::stop()
{
    if (m_thread.joinable()) {
        const char signal = 's';
        (void)!write(m_stopPipe[1], &signal, 1);
        m_thread.join();
    }
    // Descriptors are set to -1 once closed, so a second stop, such as the destructor's after a
    // failed start, closes nothing twice.
    for (int* descriptor : {&m_listener, &m_stopPipe[0], &m_stopPipe[1]}) {
        if (*descriptor >= 0)
            close(*descriptor);
        *descriptor = -1;
    }
}

std::u16string HostileDevice::deviceId() const
{
    return QStringLiteral("http://%1:%2").arg(m_address).arg(m_port).toStdU16String();
}

bool HostileDevice::waitForConnectionsServed(int count, int timeoutMs)
{
    std::unique_lock<std::mutex> guard(m_lock);
    return m_served.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                             [&]() { return m_connectionsServed >= count; });
}

int HostileDevice::connectionsCutOff()
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_connectionsCutOff;
}

QByteArray HostileDevice::lastRequestBody()
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_lastRequestBody;
}

QList<QByteArray> HostileDevice::requestHeads()
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_requestHeads;
}

bool HostileDevice::waitFor(int socket, short events, int timeoutMs, short& happened) const
{
    pollfd watched[2] = {{socket, events, 0}, {m_stopPipe[0], POLLIN, 0}};
    // EINTR restarts the poll. When the timeout expires, both revents are 0, so the result is true
    // with happened 0, and pause relies on this to recheck its deadline.
    while (poll(watched, 2, timeoutMs) < 0) {
        if (errno != EINTR)
            return false;
    }
    happened = watched[0].revents;
    return watched[1].revents == 0;
}

void HostileDevice::serve()
{
    for (;;) {
        short happened = 0;
        if (!waitFor(m_listener, POLLIN, -1, happened))
            return;
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        // With two scripts, connection 0 plays the first script and connection 1 and every later
        // one play the second.
        const size_t served = static_cast<size_t>(m_connectionsServed.load());
        const Outcome outcome =
            serveConnection(connection, m_scripts.at(std::min(served, m_scripts.size() - 1)));
        // Closing ends the response for the client.
        close(connection);
        // A stop is not counted as served, and waiters are not woken.
        if (outcome == Outcome::Stopped)
            return;
        const std::lock_guard<std::mutex> guard(m_lock);
        ++m_connectionsServed;
        m_connectionsCutOff += outcome == Outcome::CutOff ? 1 : 0;
        m_served.notify_all();
    }
}

HostileDevice::Outcome HostileDevice::serveConnection(int socket, const std::vector<HostileStep>& script)
{
    QByteArray head;
    QByteArray body;
    const Outcome read = readRequest(socket, head, body);
    // A request that never completed plays no script, and its outcome is passed up.
    if (read != Outcome::Played)
        return read;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        // Only the latest body is kept, but every head is appended.
        m_lastRequestBody = body;
        m_requestHeads.append(head);
    }
    for (const HostileStep& step : script) {
        // Each step's bytes are sent repeat times, with its pause after every send; the first
        // cut-off or stop ends the whole script.
        for (qint64 i = 0; i < step.repeat; ++i) {
            Outcome sent = sendAll(socket, step.bytes.constData(), step.bytes.size());
            if (sent == Outcome::Played && step.pauseMs > 0)
                sent = pause(socket, step.pauseMs);
            if (sent != Outcome::Played)
                return sent;
        }
    }
    return Outcome::Played;
}

HostileDevice::Outcome HostileDevice::readRequest(int socket, QByteArray& head, QByteArray& body)
{
    QByteArray received;
    qsizetype headerEnd = -1;
    qsizetype wanted = 0;
    // Ends once the blank line is found and the header plus the declared body have arrived; later
    // bytes are ignored. Example: a 100-byte head with Content-Length 20 reads until 120 bytes are
    // in, and the body is bytes 100 to 119.
    while (headerEnd < 0 || received.size() < headerEnd + wanted) {
        short happened = 0;
        if (!waitFor(socket, POLLIN, -1, happened))
            return Outcome::Stopped;
        char chunk[kReadChunk];
        const ssize_t read = recv(socket, chunk, sizeof(chunk), 0);
        // Zero means the client closed before the request was complete.
        if (read <= 0)
            return Outcome::CutOff;
        received.append(chunk, read);
        if (received.size() > kMaxRequestBytes)
            return Outcome::CutOff;
        // The +4 skips the CRLF CRLF, so headerEnd is the index of the body's first byte.
        if (headerEnd < 0 && (headerEnd = received.indexOf("\r\n\r\n")) >= 0) {
            headerEnd += 4;
            wanted = declaredLength(received.left(headerEnd));
        }
    }
    head = received.left(headerEnd);
    body = received.mid(headerEnd, wanted);
    return Outcome::Played;
}

HostileDevice::Outcome HostileDevice::sendAll(int socket, const char* data, qint64 length)
{
    while (length > 0) {
        short happened = 0;
        // Readability is watched too, so a client that hangs up mid-send is caught by clientGone
        // instead of leaving the send waiting.
        if (!waitFor(socket, POLLOUT | POLLIN, -1, happened))
            return Outcome::Stopped;
        if (clientGone(socket, happened))
            return Outcome::CutOff;
        if ((happened & POLLOUT) == 0)
            continue;
        // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE, and MSG_DONTWAIT turns a full
        // buffer into EAGAIN. Partial sends move data forward and try again.
        const ssize_t sent = send(socket, data, static_cast<size_t>(length), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return Outcome::CutOff;
        if (sent > 0) {
            data += sent;
            length -= sent;
        }
    }
    return Outcome::Played;
}

HostileDevice::Outcome HostileDevice::pause(int socket, int milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        // The remaining time is recomputed on every pass, since a wait ends early whenever the
        // client sends data.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return Outcome::Played;
        short happened = 0;
        if (!waitFor(socket, POLLIN, static_cast<int>(left), happened))
            return Outcome::Stopped;
        // Bytes the client sends during the pause are read and dropped and the pause goes on; only
        // a hangup ends it.
        if (clientGone(socket, happened))
            return Outcome::CutOff;
    }
}
