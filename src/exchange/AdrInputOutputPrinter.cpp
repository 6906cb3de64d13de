// The printer address book on the device.
#include "exchange/AdrInputOutput.h"

#include "exchange/LibrarySet.h"
#include "exchange/RecordConversion.h"
#include "model/AdrData.h"

namespace
{
constexpr uint32_t kReadOptions = 8;
constexpr uint32_t kPasswordOptions = 31;
constexpr uint32_t kUpdateOptions = 40;
constexpr quint16 kPrinterKinds = kKindFax | kKindMail | kKindServer | kKindFaxGroup | kKindMailGroup;

bool isReady(uint32_t status)
{
    return (status >> 24) == 0x21;
}
} // namespace

quint32 CAdrInputOutput::SetDevice(int connectionType, const QString& address)
{
    LibraryText buffer;
    if (!ToLibraryText(address, buffer))
        return ABIF_E_INVALID_ARGUMENT;
    return static_cast<quint32>(
        AbifDevice_SetDestinationDevice(device.data(), connectionType, buffer.data()));
}

quint16 CAdrInputOutput::ReadPrinterBook(CAdrData* data)
{
    if (!data)
        return kResultInvalidCall;
    const uint32_t status = AbifDevice_GetStatus(device.data(), 0);
    if (!isReady(status))
        return MapLibraryResult(kResultDeviceNotReady, status);
    LibrarySet set;
    int32_t result = AbifDevice_ReadData(device.data(), set.get(), kReadOptions, password.data());
    // The user ends this loop by cancelling the password prompt.
    while (result == ABIF_E_PASSWORD) {
        const int32_t asked =
            AbifDevice_CertificationPassword(device.data(), kPasswordOptions, password.data());
        if (asked != ABIF_OK)
            return MapLibraryResult(kResultPasswordRefused, static_cast<quint32>(asked));
        result = AbifDevice_ReadData(device.data(), set.get(), kReadOptions, password.data());
    }
    if (result != ABIF_OK)
        return MapLibraryResult(kResultReadFailed, static_cast<quint32>(result));
    data->Clear(kPrinterKinds);
    const quint16 filled = FillPrinterKinds(*data, set.get());
    if (filled != kResultOk)
        return filled;
    ReplaceLibrarySet(printerSet, set.release());
    return kResultOk;
}

quint16 CAdrInputOutput::UpdatePrinterBook(CAdrData* data)
{
    if (!data || printerSet == 0)
        return kResultInvalidCall;
    const LibrarySet newSet;
    const quint16 added = AddPrinterKinds(newSet.get(), *data);
    if (added != kResultOk)
        return added;
    LibrarySet resultSet;
    for (;;) {
        const int32_t result = AbifDevice_UpdateData(device.data(), printerSet, newSet.get(), resultSet.get(),
                                                     kUpdateOptions, password.data());
        if (result == ABIF_OK || result == ABIF_E_FAX_DELAYED) {
            // The device's answer is what it holds now, the base of the next update.
            ReplaceLibrarySet(printerSet, resultSet.release());
            data->Clear(kPrinterKinds);
            FillPrinterKinds(*data, printerSet);
            return MapLibraryResult(kResultOk, static_cast<quint32>(result));
        }
        if (result != ABIF_E_PASSWORD)
            return MapLibraryResult(kResultWriteFailed, static_cast<quint32>(result));
        const int32_t asked =
            AbifDevice_CertificationPassword(device.data(), kPasswordOptions, password.data());
        if (asked != ABIF_OK)
            return MapLibraryResult(kResultPasswordRefused, static_cast<quint32>(asked));
    }
}

quint16 CAdrInputOutput::WritePrinterBook(const CAdrData* data, AbifDestination* destinations, int count)
{
    if (!data || !destinations || count <= 0)
        return kResultInvalidCall;
    const LibrarySet set;
    const quint16 added = AddPrinterKinds(set.get(), *data);
    if (added != kResultOk)
        return added;
    const int32_t result = AbifDevice_WriteData(device.data(), set.get(), kReadOptions, destinations, count);
    // Each destination carries its own result; the call itself succeeded when every one did.
    if (result == ABIF_OK)
        return kResultOk;
    return MapLibraryResult(kResultWriteFailed, static_cast<quint32>(result));
}
