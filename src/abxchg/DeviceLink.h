#pragma once

#include "abxchg/DataSet.h"
#include "abxchg/DeviceAddress.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// The requests of the device calls to one device's address book service, each a DeviceExchange
// with its limits and deadline. A book is handed out only when the device's whole answer arrived,
// decoded soundly and keeps the device's rules. password empty: none is sent.
namespace DeviceLink
{
uint32_t queryStatus(const DeviceEndpoint& device);
// The device's book (printer kinds, with the version the device names), or the device's result.
int32_t fetchBook(const DeviceEndpoint& device, const QString& password, DataSet& book);
// Sends a changes container computed against the book of baseVersion (none: against whatever the
// device holds); the device's new book comes back on ABIF_OK and ABIF_E_FAX_DELAYED, its
// unchanged current one on ABIF_E_BOOK_CHANGED.
int32_t sendChanges(const DeviceEndpoint& device, const QString& password, const QByteArray& changes,
                    const std::optional<uint64_t>& baseVersion, DataSet& book);
} // namespace DeviceLink
