/*
 * Reads one device's printer book over the network through the interface library. The result goes
 * into the caller's books only when both the read and the conversion succeed.
 */
#include "exchange/DeviceBookRead.h"

#include "exchange/LibrarySet.h"
#include "exchange/LibraryText.h"
#include "exchange/RecordConversion.h"
#include "model/AdrData.h"

namespace
{
constexpr uint32_t kReadOptions = 8;
} // namespace

quint32 readBookAt(const QString& address, int password, CAdrData& books)
{
    LibraryText addressText;
    LibraryText passwordText;
    const QString panelPassword =
        isPanelPassword(password) ? QStringLiteral("%1").arg(password, 4, 10, QLatin1Char('0')) : QString();
    if (!toLibraryText(address, addressText) || !toLibraryText(panelPassword, passwordText))
        return ABIF_E_INVALID_ARGUMENT;
    LibraryText device{};
    const int32_t destination =
        AbifDevice_SetDestinationDevice(device.data(), ABIF_CONNECTION_NETWORK, addressText.data());
    if (destination != ABIF_OK)
        return static_cast<quint32>(destination);
    const LibrarySet set;
    const int32_t result = AbifDevice_ReadData(device.data(), set.get(), kReadOptions, passwordText.data());
    if (result != ABIF_OK)
        return static_cast<quint32>(result);
    // The read goes into a fresh book first, so a failed conversion leaves books untouched; only
    // then are its printer kinds cleared and refilled.
    CAdrData read;
    if (FillPrinterKinds(read, set.get()) != ResultCode::Ok)
        return ABIF_E_CORRUPT;
    const quint16 printerKinds = kindsOfSections(kSectionPrinter);
    books.Clear(printerKinds);
    books.CopyFrom(&read, printerKinds);
    return ABIF_OK;
}
