/*
 * Sends one encoded SNMP request over a non-blocking UDP socket to a set of endpoints, and gathers
 * the responses until the time-out, a cancel, or the handler ends the probe. runProbe owns the
 * loop: after the first send it waits with poll in slices of at most kCancelSlice, reads with
 * readAnswers, and resends to the endpoints still waiting at even points across the time-out.
 * sendToTargets and readAnswers share the answered vector, one flag per endpoint. For a unicast
 * probe, once every flag is set the probe ends early. Only RESPONSE PDUs whose request id and
 * version match the request are handed on.
 */
#include "discovery/SnmpProbe.h"

#include "discovery/PswApi.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace
{
using Clock = std::chrono::steady_clock;

// The longest a probe waits before it looks at the cancel flag again.
constexpr std::chrono::milliseconds kCancelSlice(20);
// Datagrams read in one go, so that a flood of them cannot hold off the cancel and the time-out.
constexpr int kDatagramsPerSlice = 64;

// Owns the descriptor and closes it once; copying is deleted so no second owner closes it again.
class Socket
{
public:
    // Non-blocking, so recvfrom in readAnswers returns at once with an error when nothing is
    // queued.
    explicit Socket(int family) : m_fd(socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
    ~Socket()
    {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Sends the request to every target not yet answered; true when at least one send succeeded.
bool sendToTargets(int fd, const Probe& probe, const std::vector<std::uint8_t>& datagram,
                   const std::vector<bool>& answered)
{
    bool sent = false;
    for (std::size_t i = 0; i < probe.targets.endpoints.size(); ++i) {
        if (answered[i]) {
            continue;
        }
        const Endpoint& target = probe.targets.endpoints[i];
        // sendto is called before `|| sent` is evaluated, so every waiting target gets the
        // datagram even after an earlier send succeeded.
        sent =
            sendto(fd, datagram.data(), datagram.size(), MSG_NOSIGNAL, target.socketAddress(), target.length)
                >= 0
            || sent;
    }
    return sent;
}

// Reads every datagram waiting on the socket. Returns false when the handler ends the probe.
bool readAnswers(int fd, const Probe& probe, std::vector<bool>* answered, const AnswerHandler& onAnswer)
{
    // Large enough for any UDP datagram, so no answer is cut short.
    std::uint8_t buffer[65536];
    for (int datagram = 0; datagram < kDatagramsPerSlice; ++datagram) {
        Endpoint from;
        socklen_t fromLength = sizeof(from.address);
        const ssize_t size =
            recvfrom(fd, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from.address), &fromLength);
        // Also the normal end of a batch: an empty queue makes recvfrom fail, and the probe goes
        // on.
        if (size < 0) {
            return true;
        }
        from.length = fromLength;
        snmp::Message answer;
        // Undecodable datagrams, non-responses, and answers to another request id or version are
        // dropped without a word.
        if (!snmp::decode(buffer, static_cast<std::size_t>(size), &answer)
            || answer.type != snmp::PduType::Response || answer.requestId != probe.request.requestId
            || answer.version != probe.request.version) {
            continue;
        }
        bool fromTarget = probe.targets.broadcast;
        // The loop does not stop at the first match, so every endpoint naming the same host is
        // marked answered.
        for (std::size_t i = 0; i < probe.targets.endpoints.size(); ++i) {
            if (sameHost(probe.targets.endpoints[i], from)) {
                (*answered)[i] = true;
                fromTarget = true;
            }
        }
        // A unicast request is answered by its target alone.
        if (fromTarget && !onAnswer(from, answer)) {
            return false;
        }
    }
    return true;
}
} // namespace

std::int32_t runProbe(const Probe& probe, const std::atomic<bool>& cancelled, const AnswerHandler& onAnswer)
{
    if (cancelled) {
        return kPswCancelled;
    }
    if (probe.targets.endpoints.empty()) {
        return kPswNetworkError;
    }
    const std::vector<std::uint8_t> datagram = snmp::encode(probe.request);
    Socket socket(probe.targets.endpoints.front().family());
    if (datagram.empty() || socket.fd() < 0) {
        return kPswNetworkError;
    }
    // Only IPv4 has broadcast. The option's result is not checked, and a refused send shows up in
    // sendToTargets instead.
    if (probe.targets.broadcast && probe.targets.endpoints.front().family() == AF_INET) {
        const int enable = 1;
        setsockopt(socket.fd(), SOL_SOCKET, SO_BROADCAST, &enable, sizeof(enable));
    }

    std::vector<bool> answered(probe.targets.endpoints.size(), false);
    if (!sendToTargets(socket.fd(), probe, datagram, answered)) {
        return kPswNetworkError;
    }
    const Clock::time_point start = Clock::now();
    // A negative time-out becomes 0. The loop then returns kPswOk on its first pass, after one
    // send.
    const auto timeout = std::chrono::milliseconds(std::max(0, probe.timeoutMs));
    // Total sends, e.g. resends 1 gives 2.
    const int sends = std::max(0, probe.resends) + 1;
    int sendsDone = 1;
    for (;;) {
        if (cancelled) {
            return kPswCancelled;
        }
        const Clock::time_point now = Clock::now();
        if (now - start >= timeout) {
            return kPswOk;
        }
        // With a 1000 ms time-out and resends 3, sends is 4 and the later sends fall at 250, 500
        // and 750 ms.
        const Clock::time_point nextSend = start + timeout * sendsDone / sends;
        if (sendsDone < sends && now >= nextSend) {
            sendToTargets(socket.fd(), probe, datagram, answered);
            ++sendsDone;
            // Loops back so that a cancel or the time-out is checked again before waiting.
            continue;
        }
        const Clock::time_point wakeUp =
            std::min({start + timeout, now + kCancelSlice, sendsDone < sends ? nextSend : start + timeout});
        pollfd waiting{socket.fd(), POLLIN, 0};
        // Rounded up so that a wait of, say, 0.3 ms becomes 1 ms rather than 0, which would spin.
        const auto waitMs = std::chrono::ceil<std::chrono::milliseconds>(wakeUp - now).count();
        if (poll(&waiting, 1, static_cast<int>(waitMs)) > 0
            && !readAnswers(socket.fd(), probe, &answered, onAnswer)) {
            return kPswOk;
        }
        // A broadcast always runs to the time-out, since any host may still answer.
        if (!probe.targets.broadcast
            && std::all_of(answered.begin(), answered.end(), [](bool done) { return done; })) {
            return kPswOk;
        }
    }
}
