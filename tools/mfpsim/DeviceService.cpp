/*
 * Serves one simulated device's address book over HTTP. Each route takes one snapshot of the
 * faults, sleeps out their latency, and runs the shared admission checks. It then reads or changes
 * the book through BookState and answers with a result word in a header plus an HTTP status mapped
 * from it. Faults can also cut an update off after some bytes, stall a read part-way, or make the
 * device not ready or busy. listen starts a thread that runs the server until the destructor stops
 * it. The destructor sets m_stopping first, so a stalled read gives up its thread within about 20
 * ms instead of waiting out kStallTime.
 */
#include "DeviceService.h"

#include "BookState.h"
#include "DeviceFaults.h"
#include "PanelLock.h"
#include "SharedWorkers.h"

#include "abxchg/BookChanges.h"
#include "abxchg/Container.h"
#include "abxchg/DeviceProtocol.h"
#include "abxchg/abxchgif.h"

#include <httplib.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <functional>

namespace
{
using namespace std::chrono_literals;

// How long a read that was told to stall stays silent before it gives up the connection: far
// longer than any client waits.
constexpr auto kStallTime = 30s;

// The status alone is coarse: three different words all give 409. A delayed fax still counts as
// success (200), and any word not listed falls to 500.
int httpStatusOf(uint32_t result)
{
    switch (result) {
    case ABIF_OK:
    case ABIF_E_FAX_DELAYED:
        return 200;
    case ABIF_E_CORRUPT:
        return 400;
    case ABIF_E_PASSWORD:
        return 403;
    case ABIF_E_SCANNER_BUSY:
    case ABIF_E_BOOK_BUSY:
    case ABIF_E_BOOK_CHANGED:
        return 409;
    case ABIF_STATUS_NOT_READY:
        return 503;
    default:
        return 500;
    }
}

// Every answer carries the exact result word, so a client can tell apart results that share one
// HTTP status.
void answer(httplib::Response& response, uint32_t result)
{
    response.status = httpStatusOf(result);
    response.set_header(DeviceProtocol::kResultHeader, DeviceProtocol::formatWord(result));
}

void answerWithVersion(httplib::Response& response, uint32_t result, const VersionedBook& book)
{
    answer(response, result);
    response.set_header(DeviceProtocol::kVersionHeader, DeviceProtocol::formatVersion(book.version));
}

void answerWithBook(httplib::Response& response, uint32_t result, const VersionedBook& book)
{
    answerWithVersion(response, result, book);
    response.set_content(book.bytes.constData(), static_cast<size_t>(book.bytes.size()),
                         DeviceProtocol::kContentType);
}

// The version a change names; false for one that is no version (the request is damaged).
bool namedVersionOf(const httplib::Request& request, std::optional<uint64_t>& version)
{
    // A request without the header is not damaged: the version stays empty and the change goes on
    // without naming one.
    version.reset();
    if (!request.has_header(DeviceProtocol::kVersionHeader))
        return true;
    uint64_t named = 0;
    // A repeated header counts as damaged, even when both values are the same.
    if (request.get_header_value_count(DeviceProtocol::kVersionHeader) != 1
        || !DeviceProtocol::parseVersion(request.get_header_value(DeviceProtocol::kVersionHeader), named))
        return false;
    version = named;
    return true;
}

void answerJson(httplib::Response& response, int httpStatus, const QJsonObject& json)
{
    response.status = httpStatus;
    response.set_content(QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString(),
                         "application/json");
}

void delay(const DeviceFaults& faults)
{
    // The sleep holds the thread that serves the request, so with shared workers every delayed
    // request keeps one worker busy.
    if (faults.latencyMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(faults.latencyMs));
}

// Ends the connection without a whole answer: the headers go out, the body never comes.
void breakConnection(httplib::Response& response)
{
    // Declaring one byte makes httplib call the provider, and returning false from it aborts the
    // write.
    response.set_content_provider(1, DeviceProtocol::kContentType,
                                  [](size_t, size_t, httplib::DataSink&) { return false; });
}

// The body of an update; false when the connection was to break (after the bytes the fault
// allows, the device reads no further).
bool readBody(const httplib::ContentReader& reader, const DeviceFaults& faults, QByteArray& body)
{
    bool broken = false;
    // The reader calls this for each chunk, and returning false stops it. Example: with a limit of
    // 100 and 64-byte chunks, the second chunk brings the body to 128 and reading stops there. A
    // limit of zero or less never breaks.
    reader([&](const char* data, size_t length) {
        body.append(data, static_cast<qsizetype>(length));
        broken = faults.dropUpdateAfterBytes > 0 && body.size() >= faults.dropUpdateAfterBytes;
        return !broken;
    });
    return !broken;
}
} // namespace

DeviceService::DeviceService(BookState& book, PanelLock& lock, FaultControls& faults, bool controlEnabled,
                             SharedWorkers* workers)
    : m_book(book), m_lock(lock), m_faults(faults), m_server(std::make_unique<httplib::Server>())
{
    // Set before routing, so every route's body is held to the protocol's limit.
    m_server->set_payload_max_length(DeviceProtocol::kMaxPayloadBytes);
    if (workers)
        m_server->new_task_queue = [workers] { return workers->newServerQueue(); };
    route(controlEnabled);
}

DeviceService::~DeviceService()
{
    // Set before stop, so a read stalled in its content provider sees it and returns false instead
    // of holding its thread.
    m_stopping = true;
    if (m_thread.joinable()) {
        m_server->stop();
        m_thread.join();
    }
}

bool DeviceService::listen(const QString& address, quint16 port, QString* error)
{
    const std::string host = address.toStdString();
    // bind_to_any_port returns the port it chose or -1, and bind_to_port's bool is mapped to the
    // same form. Port 0 thus becomes the port actually bound, for example 41234.
    const int bound =
        port == 0 ? m_server->bind_to_any_port(host) : (m_server->bind_to_port(host, port) ? port : -1);
    if (bound <= 0) {
        *error = QStringLiteral("cannot listen on %1 port %2").arg(address).arg(port);
        return false;
    }
    // Set before the thread starts, so port() is valid as soon as listen returns.
    m_port = static_cast<quint16>(bound);
    m_thread = std::thread([this]() { m_server->listen_after_bind(); });
    return true;
}

void DeviceService::route(bool controlEnabled)
{
    // The checks every request on the book passes, in the device's order: is it up, is the
    // scanner free, is the password right, and for changes, is the panel off the book.
    const auto admit = [this](const httplib::Request& request, httplib::Response& response,
                              const DeviceFaults& faults, bool changing) {
        // The order matters: on a device that is not ready or whose scanner is busy, the password
        // is never checked, so such a request never counts as a wrong guess.
        if (faults.notReady) {
            answer(response, ABIF_STATUS_NOT_READY);
            return false;
        }
        if (faults.scannerBusy) {
            answer(response, ABIF_E_SCANNER_BUSY);
            return false;
        }
        // A missing header reads as an empty string, which the lock refuses without counting it as
        // a guess.
        const PasswordCheck check = m_lock.check(request.get_header_value(DeviceProtocol::kPasswordHeader));
        if (check != PasswordCheck::Accepted) {
            answer(response, ABIF_E_PASSWORD);
            // Both refusals answer 403, and only this header tells a client that even the right
            // password would be refused for now.
            if (check == PasswordCheck::Locked)
                response.set_header(DeviceProtocol::kLockedHeader, "locked");
            return false;
        }
        // Panel busy blocks only changes; reads pass.
        if (changing && faults.panelBusy) {
            answer(response, ABIF_E_BOOK_BUSY);
            return false;
        }
        return true;
    };

    // The status route needs no password and always answers ABIF_OK. The device's state goes in a
    // separate header, and not ready wins over scanner busy.
    m_server->Get(DeviceProtocol::kStatusPath, [this](const httplib::Request&, httplib::Response& response) {
        const DeviceFaults faults = m_faults.current();
        delay(faults);
        const uint32_t status = faults.notReady      ? ABIF_STATUS_NOT_READY
                                : faults.scannerBusy ? ABIF_E_SCANNER_BUSY
                                                     : ABIF_STATUS_READY;
        answer(response, ABIF_OK);
        response.set_header(DeviceProtocol::kStatusHeader, DeviceProtocol::formatWord(status));
    });

    m_server->Get(DeviceProtocol::kBookPath, [this, admit](const httplib::Request& request,
                                                           httplib::Response& response) {
        // The faults are read once per request, so a change through the control endpoint only
        // affects requests that start after it.
        const DeviceFaults faults = m_faults.current();
        delay(faults);
        if (!admit(request, response, faults, false))
            return;
        const VersionedBook current = m_book.currentBook();
        // Example: a 1000-byte book with a stall after 400 bytes sends 400 bytes, then goes
        // silent. With a stall after 1000 or more bytes, the whole book goes out normally.
        if (faults.stallReadAfterBytes <= 0 || faults.stallReadAfterBytes >= current.bytes.size()) {
            answerWithBook(response, ABIF_OK, current);
            return;
        }
        // The headers are set here because the body comes from the provider, which declares the
        // book's full length.
        answerWithVersion(response, ABIF_OK, current);
        // The bytes are captured by value so that the provider still has them after the handler
        // returns.
        const QByteArray book = current.bytes;
        const size_t sent = static_cast<size_t>(faults.stallReadAfterBytes);
        response.set_content_provider(static_cast<size_t>(book.size()), DeviceProtocol::kContentType,
                                      [this, book, sent](size_t offset, size_t, httplib::DataSink& sink) {
                                          // The first call writes the allowed prefix. httplib then
                                          // calls again at that offset for the rest, which waits
                                          // out the stall and returns false, so the connection
                                          // ends short of the declared length.
                                          if (offset == 0)
                                              return sink.write(book.constData(), sent);
                                          const auto until = std::chrono::steady_clock::now() + kStallTime;
                                          // Polling m_stopping every 20 ms keeps the destructor
                                          // from waiting out the whole stall.
                                          while (!m_stopping && std::chrono::steady_clock::now() < until)
                                              std::this_thread::sleep_for(20ms);
                                          return false;
                                      });
    });

    // A request that changes the book: the delay, the body, the checks, then applyBody with the
    // version the request names.
    using ApplyBody = std::function<void(const QByteArray&, const std::optional<uint64_t>&,
                                         const DeviceFaults&, httplib::Response&)>;
    // The body is read before admit. So a cut-off update breaks the connection even when the
    // checks would refuse it, and a change is checked only once its whole body has arrived.
    const auto changeHandler = [this, admit](const ApplyBody& applyBody) {
        return [this, admit, applyBody](const httplib::Request& request, httplib::Response& response,
                                        const httplib::ContentReader& reader) {
            const DeviceFaults faults = m_faults.current();
            delay(faults);
            QByteArray body;
            std::optional<uint64_t> namedVersion;
            // A broken read skips the checks and the change, and the book stays as it was.
            if (!readBody(reader, faults, body))
                breakConnection(response);
            else if (!admit(request, response, faults, true))
                return;
            else if (!namedVersionOf(request, namedVersion))
                answer(response, ABIF_E_CORRUPT);
            else
                applyBody(body, namedVersion, faults, response);
        };
    };

    // A refused change carries the book that stays, so that the program can show and merge what
    // someone else changed without reading again.
    m_server->Post(DeviceProtocol::kChangesPath,
                   changeHandler([this](const QByteArray& body, const std::optional<uint64_t>& namedVersion,
                                        const DeviceFaults& faults, httplib::Response& response) {
                       // A body that does not decode is answered ABIF_E_CORRUPT without touching
                       // the book. The book applyChanges fills is sent, with its version, only
                       // when answerCarriesBook says so for the result.
                       BookChanges changes;
                       VersionedBook book;
                       const uint32_t result =
                           decodeChanges(body, changes) == ABIF_OK
                               ? m_book.applyChanges(changes, namedVersion, faults.delayedFaxIds, &book)
                               : ABIF_E_CORRUPT;
                       if (DeviceProtocol::answerCarriesBook(result))
                           answerWithBook(response, result, book);
                       else
                           answer(response, result);
                   }));

    // A replace never sends book bytes back; even when answerCarriesBook holds, only the version
    // header goes out.
    m_server->Put(DeviceProtocol::kBookPath,
                  changeHandler([this](const QByteArray& body, const std::optional<uint64_t>& namedVersion,
                                       const DeviceFaults& faults, httplib::Response& response) {
                      DataSet book;
                      VersionedBook after;
                      const uint32_t result =
                          decodeContainer(body, ContainerContent::DevicePayload, book) == ABIF_OK
                              ? m_book.replace(book, namedVersion, faults.delayedFaxIds, &after)
                              : ABIF_E_CORRUPT;
                      if (DeviceProtocol::answerCarriesBook(result))
                          answerWithVersion(response, result, after);
                      else
                          answer(response, result);
                  }));

    // Without control enabled, the control paths are not routed and httplib answers them 404.
    if (!controlEnabled)
        return;
    m_server->Get("/control/faults", [this](const httplib::Request&, httplib::Response& response) {
        answerJson(response, 200, faultsToJson(m_faults.current()));
    });
    // Both a body that is not JSON and JSON that is not an object get the "not a JSON object"
    // reason. A success echoes the faults now in force, read again after apply.
    m_server->Post("/control/faults", [this](const httplib::Request& request, httplib::Response& response) {
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
        QString error;
        if (!document.isObject() || !m_faults.apply(document.object(), &error)) {
            answerJson(response, 400,
                       {{QStringLiteral("error"),
                         document.isObject() ? error : QStringLiteral("not a JSON object")}});
            return;
        }
        answerJson(response, 200, faultsToJson(m_faults.current()));
    });
}
