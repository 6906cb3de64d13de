// The device calls of the C API.
#include "abxchg/BookChanges.h"
#include "abxchg/Container.h"
#include "abxchg/DeviceAddress.h"
#include "abxchg/DeviceConfig.h"
#include "abxchg/DeviceExchange.h"
#include "abxchg/DeviceLink.h"
#include "abxchg/DeviceProtocol.h"
#include "abxchg/Distribution.h"
#include "abxchg/FileIo.h"
#include "abxchg/GuardedEntry.h"
#include "abxchg/HandleRegistry.h"
#include "abxchg/UiHooks.h"
#include "abxchg/abxchgif.h"

namespace
{
// Both steps must succeed: the text must be readable, and it must parse as a device URL into the
// endpoint.
bool deviceArgument(const AbifChar* device, DeviceEndpoint& endpoint)
{
    QString url;
    return textArgument(device, url) && parseDeviceUrl(url, endpoint);
}

// No buffer is no password.
bool passwordArgument(const AbifChar* password, QString& text)
{
    // Cleared first so that a null buffer leaves an empty secret, which the device calls treat as
    // no password.
    text.clear();
    return !password || textArgument(password, text);
}

// The registry is read with a callback that does nothing, so any status other than ABIF_OK means
// the handle is not a live set.
bool setExists(AbifDataHandle handle)
{
    return HandleRegistry::read(handle, [](const DataSet&) { return ABIF_OK; }) == ABIF_OK;
}

// The set's printer records become the book's, with its version; its PC Fax records stay.
int32_t replacePrinterRecords(AbifDataHandle handle, const DataSet& book)
{
    // Only the printer kinds are overwritten, plus the device version that a later update sends
    // back; the PC Fax kinds of the set are left as they were.
    return HandleRegistry::write(handle, [&](DataSet& set) {
        for (const RecordKind kind : printerRecordKinds())
            set.setBytes(kind, book.bytes(kind));
        set.setDeviceVersion(book.deviceVersion());
        return ABIF_OK;
    });
}

// Used for failures before distribution starts, so each destination reports the same code as the
// call.
void setEveryResult(AbifDestination* destinations, int32_t count, uint32_t result)
{
    for (int32_t i = 0; i < count; ++i)
        destinations[i].result = result;
}
} // namespace

extern "C" {

// Zero ports are refused; the stored ports are read when later calls build URLs, so they must be
// set before AbifDevice_SetDestinationDevice or AbifDevice_WriteData.
int32_t Abif_SetDevicePorts(uint16_t networkPort, uint16_t usbPort)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        if (networkPort == 0 || usbPort == 0)
            return ABIF_E_INVALID_ARGUMENT;
        DeviceConfig::setPorts(networkPort, usbPort);
        return ABIF_OK;
    });
}

int32_t Abif_SetDeviceTimeouts(uint32_t connectMs, uint32_t readMs)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        if (connectMs == 0 || readMs == 0)
            return ABIF_E_INVALID_ARGUMENT;
        DeviceConfig::setTimeouts(connectMs, readMs);
        return ABIF_OK;
    });
}

// Both out-pointers are required; the counters come from DeviceExchange.
int32_t Abif_GetDeviceTraffic(uint64_t* bytesSent, uint64_t* bytesReceived)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        if (!bytesSent || !bytesReceived)
            return ABIF_E_INVALID_ARGUMENT;
        DeviceExchange::traffic(*bytesSent, *bytesReceived);
        return ABIF_OK;
    });
}

// device is an output buffer here. USB always maps to the loopback address on the configured USB
// port, while a network address is first converted to a URL host and paired with the network port.
int32_t AbifDevice_SetDestinationDevice(AbifChar* device, int32_t connectionType, const AbifChar* address)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        QString url;
        if (connectionType == ABIF_CONNECTION_USB) {
            url = deviceUrl(QStringLiteral("127.0.0.1"), DeviceConfig::current().usbPort);
        } else if (connectionType == ABIF_CONNECTION_NETWORK) {
            QString text;
            QString urlHost;
            if (!textArgument(address, text) || !urlHostOfAddress(text, urlHost))
                return ABIF_E_INVALID_ARGUMENT;
            url = deviceUrl(urlHost, DeviceConfig::current().networkPort);
        } else {
            return ABIF_E_INVALID_ARGUMENT;
        }
        // A URL that does not fit the caller's buffer is reported as ABIF_E_INVALID_ARGUMENT.
        return copyToTextBuffer(url, device) ? ABIF_OK : ABIF_E_INVALID_ARGUMENT;
    });
}

uint32_t AbifDevice_GetStatus(const AbifChar* device, uint32_t)
{
    return guardedEntry(uint32_t(ABIF_E_FAILED), [&]() -> uint32_t {
        DeviceEndpoint endpoint;
        if (!deviceArgument(device, endpoint))
            return ABIF_E_INVALID_ARGUMENT;
        // The device's status code is returned unchanged; the unnamed flags argument is not read.
        return DeviceLink::queryStatus(endpoint);
    });
}

// Arguments, then the handle, are checked before any network traffic; the set changes only if the
// fetch returns ABIF_OK.
int32_t AbifDevice_ReadData(const AbifChar* device, AbifDataHandle set, uint32_t, AbifChar* password)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        DeviceEndpoint endpoint;
        QString secret;
        if (!deviceArgument(device, endpoint) || !passwordArgument(password, secret))
            return ABIF_E_INVALID_ARGUMENT;
        if (!setExists(set))
            return ABIF_E_INVALID_HANDLE;
        DataSet book;
        const int32_t result = DeviceLink::fetchBook(endpoint, secret, book);
        return result == ABIF_OK ? replacePrinterRecords(set, book) : result;
    });
}

// The caller's password buffer is written only when the hook answers ABIF_OK with readable text; a
// missing hook counts as cancelled.
int32_t AbifDevice_CertificationPassword(const AbifChar* device, uint32_t, AbifChar* password)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        QString url;
        if (!textArgument(device, url) || !password)
            return ABIF_E_INVALID_ARGUMENT;
        const AbifUiHooksEx hooks = UiHooks::current();
        if (!hooks.askPanelPassword)
            return ABIF_E_CANCELLED;
        // The hook writes into a buffer of ours, so that a cancelled or overlong answer leaves the
        // caller's password as it was.
        AbifChar answer[ABIF_TEXT_BUFFER_CHARS] = {};
        if (hooks.askPanelPassword(hooks.userData, device, answer) != ABIF_OK)
            return ABIF_E_CANCELLED;
        QString text;
        if (!textArgument(answer, text))
            return ABIF_E_INVALID_ARGUMENT;
        copyToTextBuffer(text, password);
        return ABIF_OK;
    });
}

// The changes from lastRead to newSet are sent together with lastRead's device version. Some
// non-OK answers still carry the device's book, which is then stored in resultSet while that
// answer is returned, unless storing fails.
int32_t AbifDevice_UpdateData(const AbifChar* device, AbifDataHandle lastRead, AbifDataHandle newSet,
                              AbifDataHandle resultSet, uint32_t, AbifChar* password)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        DeviceEndpoint endpoint;
        QString secret;
        if (!deviceArgument(device, endpoint) || !passwordArgument(password, secret))
            return ABIF_E_INVALID_ARGUMENT;
        DataSet base;
        DataSet updated;
        if (!HandleRegistry::snapshot(lastRead, base) || !HandleRegistry::snapshot(newSet, updated)
            || !setExists(resultSet))
            return ABIF_E_INVALID_HANDLE;
        DataSet book;
        const int32_t result = DeviceLink::sendChanges(
            endpoint, secret, encodeChanges(computeChanges(base, updated)), base.deviceVersion(), book);
        if (!DeviceProtocol::answerCarriesBook(static_cast<uint32_t>(result)))
            return result;
        const int32_t stored = replacePrinterRecords(resultSet, book);
        return stored == ABIF_OK ? result : stored;
    });
}

int32_t AbifDevice_WriteData(const AbifChar* device, AbifDataHandle set, uint32_t,
                             AbifDestination* destinations, int32_t count)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        if (!destinations || count <= 0)
            return ABIF_E_INVALID_ARGUMENT;
        // Every destination carries its own address, so a program that never connected to a
        // device (started offline) distributes too; a device it names must still be one.
        DeviceEndpoint endpoint;
        // A null or empty device name skips the check; a name that is given is parsed only to make
        // sure it is a device URL.
        if (device && device[0] != 0 && !deviceArgument(device, endpoint)) {
            setEveryResult(destinations, count, ABIF_E_INVALID_ARGUMENT);
            return ABIF_E_INVALID_ARGUMENT;
        }
        DataSet book;
        if (!HandleRegistry::snapshot(set, book)) {
            setEveryResult(destinations, count, ABIF_E_INVALID_HANDLE);
            return ABIF_E_INVALID_HANDLE;
        }
        // Only the printer record kinds are encoded, and each destination is reached on the
        // configured network port.
        const QByteArray payload =
            encodeContainer(book, ContainerContent::DevicePayload, printerRecordKinds());
        return distributeBook(payload, destinations, count, DeviceConfig::current().networkPort);
    });
}

} // extern "C"
