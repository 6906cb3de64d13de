#pragma once

#include "abxchg/DeviceAddress.h"
#include "abxchg/abxchgif.h"

#include <QByteArray>
#include <QString>

#include <curl/curl.h>

#include <cstdint>
#include <optional>
#include <string>

// What a device answered to one request.
struct DeviceReply
{
    uint32_t result = ABIF_E_FAILED;
    uint32_t status = ABIF_E_FAILED; // a device that names no status is not known to be ready
    QByteArray body;
    // The version of the book the answer carries or leaves; none when the device names none.
    std::optional<uint64_t> bookVersion;
};

// One request to a device's address book service on a libcurl handle of its own, with the limits
// every answer must keep, as a device on the network may be broken or hostile: the status line
// and each header at most kMaxHeaderLineBytes, all header lines (interim 1xx answers included)
// kMaxHeaderBytes, the body DeviceProtocol::kMaxPayloadBytes (an answer beyond any of these is
// damaged: ABIF_E_CORRUPT); an answer slower than kMinBytesPerSecond over the read timeout, or
// not done by the deadline (the connect timeout and twice the read timeout), ends with
// ABIF_E_CONNECTION. A book version named twice or unreadable makes the answer damaged too. On the USB
// link's proxy port of a loopback address nothing is sent until the connection is known to be
// answered by a trusted program (ListenerOwner): ABIF_E_FOREIGN_LISTENER otherwise. The timeouts are DeviceConfig's
// when the exchange is made.
//
// Run it with perform(), or add handle() to a multi handle and hand its outcome to finish().
class DeviceExchange
{
public:
    static constexpr size_t kMaxHeaderLineBytes = 4 * 1024;
    static constexpr size_t kMaxHeaderBytes = 16 * 1024;
    static constexpr long kMinBytesPerSecond = 1024;

    // password empty: none is sent. body empty: none is sent. bookVersion: the version of the
    // book a change was computed against, when it names one.
    DeviceExchange(const DeviceEndpoint& device, const char* method, const char* path,
                   const QString& password, const QByteArray& body,
                   const std::optional<uint64_t>& bookVersion = std::nullopt);
    ~DeviceExchange();
    DeviceExchange(const DeviceExchange&) = delete;
    DeviceExchange& operator=(const DeviceExchange&) = delete;

    // Null when there is nothing to transfer: the request was refused before it was made
    // (finish() tells why).
    CURL* handle() const { return m_handle; }
    // The reply once the transfer ended with code (anything for an exchange without handle).
    // The bytes moved count in the traffic figures, whatever the outcome.
    DeviceReply finish(CURLcode code);
    DeviceReply perform();

    // libcurl set up for the process (once, on whichever thread comes first); false when it
    // cannot be, and no exchange can run.
    static bool libraryReady();
    // Bytes sent and received by this process's exchanges so far.
    static void traffic(uint64_t& sent, uint64_t& received);

private:
    static size_t onHeader(char* data, size_t size, size_t count, void* exchange);
    static size_t onBody(char* data, size_t size, size_t count, void* exchange);
    static int onConnected(void* exchange, char* peerAddress, char* localAddress, int peerPort,
                           int localPort);
    bool takeHeaderLine(const std::string& line);
    bool takeBody(const char* data, size_t length);
    void setUp(const DeviceEndpoint& device, const char* method, const char* path, const QString& password,
               const std::optional<uint64_t>& bookVersion);
    uint32_t resultOf(CURLcode code) const;

    CURL* m_handle = nullptr;
    curl_slist* m_requestHeaders = nullptr;
    uint32_t m_refusal = 0; // the result of a request that was never made
    QByteArray m_requestBody;
    DeviceReply m_reply;

    // The answer as it arrives; header state is that of the latest response (after any 1xx).
    size_t m_headerBytes = 0;
    bool m_overLimit = false;
    bool m_foreignListener = false;
    int m_resultHeaders = 0;
    bool m_resultReadable = false;
    bool m_locked = false;
    int m_versionHeaders = 0;
    bool m_versionReadable = false;
};
