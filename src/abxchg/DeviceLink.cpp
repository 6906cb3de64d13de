/*
 * Each device call builds one DeviceExchange, runs it to the end with perform() and turns its
 * reply into the call's result. Answers that carry a book go through decodeBook, which decodes the
 * container and checks it against the device's rules before it writes anything. A damaged answer
 * therefore leaves the caller's book as it was.
 */
#include "abxchg/DeviceLink.h"

#include "abxchg/Container.h"
#include "abxchg/DeviceExchange.h"
#include "abxchg/DeviceProtocol.h"
#include "abxchg/DeviceRules.h"
#include "abxchg/abxchgif.h"

namespace
{
// The device's book from an answer that carries one; a book the device could never hold is as
// damaged as a broken container. The version is set last: setting the records forgets any.
int32_t decodeBook(const DeviceReply& reply, DataSet& book)
{
    DataSet decoded;
    if (decodeContainer(reply.body, ContainerContent::DevicePayload, decoded) != ABIF_OK
        || checkDeviceRecords(decoded) != ABIF_OK)
        return ABIF_E_CORRUPT;
    // Only the printer kinds are overwritten; any other kinds already in book stay untouched.
    for (const RecordKind kind : printerRecordKinds())
        book.setBytes(kind, decoded.bytes(kind));
    book.setDeviceVersion(reply.bookVersion);
    // The device's own result is passed on, so ABIF_E_FAX_DELAYED and ABIF_E_BOOK_CHANGED reach
    // the caller together with the book.
    return static_cast<int32_t>(reply.result);
}
} // namespace

uint32_t DeviceLink::queryStatus(const DeviceEndpoint& device)
{
    const DeviceReply reply =
        DeviceExchange(device, "GET", DeviceProtocol::kStatusPath, QString(), QByteArray()).perform();
    // A device that answered gives its status word; otherwise the exchange's failure takes its
    // place in the same return value.
    return reply.result == ABIF_OK ? reply.status : reply.result;
}

int32_t DeviceLink::fetchBook(const DeviceEndpoint& device, const QString& password, DataSet& book)
{
    const DeviceReply reply =
        DeviceExchange(device, "GET", DeviceProtocol::kBookPath, password, QByteArray()).perform();
    // Only ABIF_OK decodes here, while sendChanges decodes for every result answerCarriesBook
    // accepts.
    return reply.result == ABIF_OK ? decodeBook(reply, book) : static_cast<int32_t>(reply.result);
}

int32_t DeviceLink::sendChanges(const DeviceEndpoint& device, const QString& password,
                                const QByteArray& changes, const std::optional<uint64_t>& baseVersion,
                                DataSet& book)
{
    const DeviceReply reply =
        DeviceExchange(device, "POST", DeviceProtocol::kChangesPath, password, changes, baseVersion)
            .perform();
    if (DeviceProtocol::answerCarriesBook(reply.result))
        return decodeBook(reply, book);
    return static_cast<int32_t>(reply.result);
}
