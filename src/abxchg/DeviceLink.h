#pragma once

#include "abxchg/DataSet.h"
#include "abxchg/DeviceAddress.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The requests of the device calls to one device's address book service. Each waits at most the
// configured connect and read timeouts; a device that cannot be reached or stops answering gives
// ABIF_E_CONNECTION. A book is handed out only when the device's whole answer arrived and
// decoded soundly. password empty: none is sent.
namespace DeviceLink
{
uint32_t queryStatus(const DeviceEndpoint& device);
// The device's book (printer kinds), or the device's result.
int32_t fetchBook(const DeviceEndpoint& device, const QString& password, DataSet& book);
// Sends a changes container; the device's new book comes back on ABIF_OK and ABIF_E_FAX_DELAYED.
int32_t sendChanges(const DeviceEndpoint& device, const QString& password, const QByteArray& changes,
                    DataSet& book);
// Replaces the device's book by a book container.
int32_t replaceBook(const DeviceEndpoint& device, const QString& password, const QByteArray& book);

// Bytes sent and received by this process's requests so far.
void traffic(uint64_t& sent, uint64_t& received);
} // namespace DeviceLink
