#include "abxchg/DeviceExchange.h"

#include "abxchg/DeviceConfig.h"
#include "abxchg/DeviceProtocol.h"
#include "abxchg/ListenerOwner.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include <strings.h>

namespace
{
// The device's panel password is four digits; anything longer than this is no password of it.
constexpr qsizetype kMaxPasswordLength = 64;

std::atomic<uint64_t> g_bytesSent{0};
std::atomic<uint64_t> g_bytesReceived{0};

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

std::string urlOf(const DeviceEndpoint& device, const char* path)
{
    const bool isIpv6 = device.host.find(':') != std::string::npos;
    return std::string("http://") + (isIpv6 ? "[" + device.host + "]" : device.host) + ":"
           + std::to_string(device.port) + path;
}

bool isNamed(const std::string& line, size_t colon, const char* name)
{
    const size_t length = std::strlen(name);
    return colon == length && strncasecmp(line.data(), name, length) == 0;
}

// A header's value without the blanks around it and the line end.
std::string valueOf(const std::string& line, size_t colon)
{
    const char* blanks = " \t\r\n";
    const size_t first = line.find_first_not_of(blanks, colon + 1);
    if (first == std::string::npos)
        return std::string();
    return line.substr(first, line.find_last_not_of(blanks) + 1 - first);
}

long wholeSecondsAtLeastOne(uint32_t milliseconds)
{
    return std::max<long>(1, static_cast<long>((milliseconds + 999) / 1000));
}
} // namespace

DeviceExchange::DeviceExchange(const DeviceEndpoint& device, const char* method, const char* path,
                               const QString& password, const QByteArray& body,
                               const std::optional<uint64_t>& bookVersion)
    : m_requestBody(body)
{
    if (!isSafePassword(password)) {
        m_refusal = ABIF_E_PASSWORD;
        return;
    }
    m_handle = libraryReady() ? curl_easy_init() : nullptr;
    if (!m_handle) {
        m_refusal = ABIF_E_FAILED;
        return;
    }
    setUp(device, method, path, password, bookVersion);
}

DeviceExchange::~DeviceExchange()
{
    if (m_handle)
        curl_easy_cleanup(m_handle);
    curl_slist_free_all(m_requestHeaders);
}

void DeviceExchange::setUp(const DeviceEndpoint& device, const char* method, const char* path,
                           const QString& password, const std::optional<uint64_t>& bookVersion)
{
    const DeviceConfig::Settings settings = DeviceConfig::current();
    curl_easy_setopt(m_handle, CURLOPT_URL, urlOf(device, path).c_str());
    curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "http");
    // The device is on the local network or behind the local USB proxy: never through a proxy
    // the environment names, never redirected elsewhere.
    curl_easy_setopt(m_handle, CURLOPT_PROXY, "");
    curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(m_handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(m_handle, CURLOPT_FORBID_REUSE, 1L);
    // Calls run on the program's threads: no signals (libcurl then sends with MSG_NOSIGNAL, so a
    // device that closes early raises no SIGPIPE either).
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeoutMs));
    curl_easy_setopt(m_handle, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(settings.connectTimeoutMs) + 2L * settings.readTimeoutMs);
    curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_LIMIT, kMinBytesPerSecond);
    curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_TIME, wholeSecondsAtLeastOne(settings.readTimeoutMs));
    curl_easy_setopt(m_handle, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(DeviceProtocol::kMaxPayloadBytes));
    curl_easy_setopt(m_handle, CURLOPT_HEADERFUNCTION, &DeviceExchange::onHeader);
    curl_easy_setopt(m_handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &DeviceExchange::onBody);
    curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_handle, CURLOPT_PREREQFUNCTION, &DeviceExchange::onConnected);
    curl_easy_setopt(m_handle, CURLOPT_PREREQDATA, this);

    // Only what the device reads goes out: no Accept, and no Expect that would wait for an
    // interim answer before the body.
    m_requestHeaders = curl_slist_append(m_requestHeaders, "Accept:");
    m_requestHeaders = curl_slist_append(m_requestHeaders, "Expect:");
    if (!password.isEmpty()) {
        const std::string line = std::string(DeviceProtocol::kPasswordHeader) + ": " + password.toStdString();
        m_requestHeaders = curl_slist_append(m_requestHeaders, line.c_str());
    }
    if (bookVersion) {
        const std::string line =
            std::string(DeviceProtocol::kVersionHeader) + ": " + DeviceProtocol::formatVersion(*bookVersion);
        m_requestHeaders = curl_slist_append(m_requestHeaders, line.c_str());
    }
    if (!m_requestBody.isEmpty()) {
        const std::string line = std::string("Content-Type: ") + DeviceProtocol::kContentType;
        m_requestHeaders = curl_slist_append(m_requestHeaders, line.c_str());
        curl_easy_setopt(m_handle, CURLOPT_POSTFIELDS, m_requestBody.constData());
        curl_easy_setopt(m_handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(m_requestBody.size()));
    }
    curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_requestHeaders);
    if (std::strcmp(method, "GET") != 0 && std::strcmp(method, "POST") != 0)
        curl_easy_setopt(m_handle, CURLOPT_CUSTOMREQUEST, method);
}

size_t DeviceExchange::onHeader(char* data, size_t size, size_t count, void* exchange)
{
    const size_t length = size * count;
    return static_cast<DeviceExchange*>(exchange)->takeHeaderLine(std::string(data, length)) ? length : 0;
}

size_t DeviceExchange::onBody(char* data, size_t size, size_t count, void* exchange)
{
    const size_t length = size * count;
    return static_cast<DeviceExchange*>(exchange)->takeBody(data, length) ? length : 0;
}

int DeviceExchange::onConnected(void* exchange, char* peerAddress, char* localAddress, int peerPort,
                                int localPort)
{
    // Called once connected, before the first byte of the request goes out. Only the USB link's
    // proxy port on this machine can be taken by another local user first; reading the kernel's
    // socket tables for every loopback device would cost a fleet of simulated devices seconds.
    if (!ListenerOwner::isLoopback(peerAddress) || peerPort != DeviceConfig::current().usbPort)
        return CURL_PREREQFUNC_OK;
    if (ListenerOwner::checkConnection(peerAddress, static_cast<uint16_t>(peerPort), localAddress,
                                       static_cast<uint16_t>(localPort))
        == ListenerOwner::Verdict::Trusted)
        return CURL_PREREQFUNC_OK;
    static_cast<DeviceExchange*>(exchange)->m_foreignListener = true;
    return CURL_PREREQFUNC_ABORT;
}

bool DeviceExchange::takeHeaderLine(const std::string& line)
{
    m_headerBytes += line.size();
    g_bytesReceived += line.size();
    if (line.size() > kMaxHeaderLineBytes || m_headerBytes > kMaxHeaderBytes) {
        m_overLimit = true;
        return false;
    }
    if (line.compare(0, 5, "HTTP/") == 0) {
        // A new answer begins (the final one after any interim 1xx): only its headers count.
        m_resultHeaders = 0;
        m_resultReadable = false;
        m_locked = false;
        m_versionHeaders = 0;
        m_versionReadable = false;
        m_reply.status = ABIF_E_FAILED;
        m_reply.bookVersion.reset();
        return true;
    }
    const size_t colon = line.find(':');
    if (colon == std::string::npos)
        return true;
    if (isNamed(line, colon, DeviceProtocol::kResultHeader)) {
        ++m_resultHeaders;
        m_resultReadable = DeviceProtocol::parseWord(valueOf(line, colon), m_reply.result);
    } else if (isNamed(line, colon, DeviceProtocol::kStatusHeader)) {
        DeviceProtocol::parseWord(valueOf(line, colon), m_reply.status);
    } else if (isNamed(line, colon, DeviceProtocol::kVersionHeader)) {
        ++m_versionHeaders;
        uint64_t version = 0;
        m_versionReadable = DeviceProtocol::parseVersion(valueOf(line, colon), version);
        m_reply.bookVersion = version;
    } else if (isNamed(line, colon, DeviceProtocol::kLockedHeader)) {
        m_locked = valueOf(line, colon) == "locked";
    }
    return true;
}

bool DeviceExchange::takeBody(const char* data, size_t length)
{
    g_bytesReceived += length;
    if (static_cast<size_t>(m_reply.body.size()) + length > DeviceProtocol::kMaxPayloadBytes) {
        m_overLimit = true;
        return false;
    }
    m_reply.body.append(data, static_cast<qsizetype>(length));
    return true;
}

uint32_t DeviceExchange::resultOf(CURLcode code) const
{
    if (m_foreignListener)
        return ABIF_E_FOREIGN_LISTENER;
    // libcurl's own caps (a header line beyond its buffer, a declared body beyond the maximum
    // size) report a damaged answer just as ours do.
    if (m_overLimit || code == CURLE_OUT_OF_MEMORY || code == CURLE_FILESIZE_EXCEEDED)
        return ABIF_E_CORRUPT;
    if (code != CURLE_OK)
        return ABIF_E_CONNECTION;
    // One readable result, or this is not the address book service of a device of ours.
    if (m_resultHeaders != 1 || !m_resultReadable)
        return ABIF_E_FAILED;
    // A version a change cannot name back as it was given: the device's answer is damaged.
    if (m_versionHeaders > 1 || (m_versionHeaders == 1 && !m_versionReadable))
        return ABIF_E_CORRUPT;
    long httpStatus = 0;
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &httpStatus);
    if (m_reply.result == ABIF_OK && httpStatus != 200)
        return ABIF_E_FAILED;
    if (m_reply.result == ABIF_E_PASSWORD && m_locked)
        return ABIF_E_PANEL_LOCKED;
    return m_reply.result;
}

DeviceReply DeviceExchange::finish(CURLcode code)
{
    DeviceReply reply;
    if (!m_handle) {
        reply.result = m_refusal;
        return reply;
    }
    long requestBytes = 0;
    curl_off_t bodyBytes = 0;
    curl_easy_getinfo(m_handle, CURLINFO_REQUEST_SIZE, &requestBytes);
    curl_easy_getinfo(m_handle, CURLINFO_SIZE_UPLOAD_T, &bodyBytes);
    g_bytesSent += static_cast<uint64_t>(requestBytes) + static_cast<uint64_t>(bodyBytes);
    reply.result = resultOf(code);
    if (DeviceProtocol::answerCarriesBook(reply.result)) {
        reply.body = std::move(m_reply.body);
        reply.bookVersion = m_reply.bookVersion;
    }
    reply.status = reply.result == ABIF_OK ? m_reply.status : ABIF_E_FAILED;
    return reply;
}

DeviceReply DeviceExchange::perform()
{
    return finish(m_handle ? curl_easy_perform(m_handle) : CURLE_OK);
}

bool DeviceExchange::libraryReady()
{
    // libcurl's global set-up must run before any handle, and not on two threads at once.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

void DeviceExchange::traffic(uint64_t& sent, uint64_t& received)
{
    sent = g_bytesSent;
    received = g_bytesReceived;
}
