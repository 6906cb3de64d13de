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
// The device's kinds. Clear, Fill and Add all use this mask, so the printer operations never touch
// data's PC Fax kinds.
constexpr quint16 kPrinterKinds = kKindFax | kKindMail | kKindServer | kKindFaxGroup | kKindMailGroup;

bool isReady(uint32_t status)
{
    // Only the top byte of the status is compared; any other value fails the read before the
    // device is asked for data.
    return (status >> 24) == 0x21;
}
} // namespace

quint32 CAdrInputOutput::setHelpFile(const QString& path)
{
    LibraryText buffer;
    if (!toLibraryText(path, buffer))
        return ABIF_E_INVALID_ARGUMENT;
    return static_cast<quint32>(Abif_SetHelpFileName(buffer.data()));
}

quint32 CAdrInputOutput::SetDevice(ConnectionType connectionType, const QString& address)
{
    LibraryText buffer;
    // Only device connection types are accepted. device.data() is passed here and to each later
    // device call, so SetDevice must come first.
    if (!isDeviceConnection(connectionType) || !toLibraryText(address, buffer))
        return ABIF_E_INVALID_ARGUMENT;
    const int32_t libraryType =
        connectionType == ConnectionType::Usb ? ABIF_CONNECTION_USB : ABIF_CONNECTION_NETWORK;
    return static_cast<quint32>(AbifDevice_SetDestinationDevice(device.data(), libraryType, buffer.data()));
}

ResultCode CAdrInputOutput::readDeviceSet(AbifDataHandle set)
{
    const uint32_t status = AbifDevice_GetStatus(device.data(), 0);
    if (!isReady(status))
        return MapLibraryResult(ResultCode::DeviceNotReady, status);
    // password is a member: a password accepted once is sent again with later reads and updates,
    // so the prompt reappears only when the device refuses it.
    int32_t result = AbifDevice_ReadData(device.data(), set, kReadOptions, password.data());
    // The user ends this loop by cancelling the password prompt.
    while (result == ABIF_E_PASSWORD) {
        const int32_t asked =
            AbifDevice_CertificationPassword(device.data(), kPasswordOptions, password.data());
        // A failed or cancelled prompt ends the loop; MapLibraryResult turns ABIF_E_CANCELLED into
        // Cancelled rather than PasswordRefused.
        if (asked != ABIF_OK)
            return MapLibraryResult(ResultCode::PasswordRefused, static_cast<quint32>(asked));
        result = AbifDevice_ReadData(device.data(), set, kReadOptions, password.data());
    }
    if (result != ABIF_OK)
        return MapLibraryResult(ResultCode::ReadFailed, static_cast<quint32>(result));
    return ResultCode::Ok;
}

ResultCode CAdrInputOutput::ReadPrinterBook(CAdrData* data)
{
    if (!data)
        return ResultCode::InvalidCall;
    LibrarySet set;
    const ResultCode read = readDeviceSet(set.get());
    if (read != ResultCode::Ok)
        return read;
    // data is cleared only after the device was read, so a failed read leaves data as it was. The
    // image is replaced only when conversion also succeeds.
    data->Clear(kPrinterKinds);
    const ResultCode filled = FillPrinterKinds(*data, set.get());
    if (filled != ResultCode::Ok)
        return filled;
    replaceLibrarySet(printerSet, set.release());
    return ResultCode::Ok;
}

ResultCode CAdrInputOutput::ReadDeviceBook(CAdrData& books)
{
    // The set is local, so printerSet, the base of the next update, stays as it was.
    const LibrarySet set;
    const ResultCode read = readDeviceSet(set.get());
    if (read != ResultCode::Ok)
        return read;
    books.Clear(kPrinterKinds);
    return FillPrinterKinds(books, set.get());
}

ResultCode CAdrInputOutput::UpdatePrinterBook(CAdrData* data)
{
    // An update needs a device image from an earlier read or update to work out the differences.
    if (!data || printerSet == 0)
        return ResultCode::InvalidCall;
    const LibrarySet newSet;
    const ResultCode added = AddPrinterKinds(newSet.get(), *data);
    if (added != ResultCode::Ok)
        return added;
    LibrarySet resultSet;
    for (;;) {
        const int32_t result = AbifDevice_UpdateData(device.data(), printerSet, newSet.get(), resultSet.get(),
                                                     kUpdateOptions, password.data());
        // A delayed fax still stored the book, so it is handled as success; MapLibraryResult then
        // answers FaxDelayed instead of Ok.
        if (result == ABIF_OK || result == ABIF_E_FAX_DELAYED) {
            // The device's answer is what it holds now, the base of the next update.
            replaceLibrarySet(printerSet, resultSet.release());
            data->Clear(kPrinterKinds);
            FillPrinterKinds(*data, printerSet);
            return MapLibraryResult(ResultCode::Ok, static_cast<quint32>(result));
        }
        // The device's current book comes back in resultSet. It is kept for copyChangedDeviceBook,
        // Merge and Reload, and the call still returns BookChanged.
        if (result == ABIF_E_BOOK_CHANGED)
            replaceLibrarySet(changedDeviceSet, resultSet.release());
        if (result != ABIF_E_PASSWORD)
            return MapLibraryResult(ResultCode::WriteFailed, static_cast<quint32>(result));
        // After a refused password the user is asked again, and the update is retried with the
        // same sets.
        const int32_t asked =
            AbifDevice_CertificationPassword(device.data(), kPasswordOptions, password.data());
        if (asked != ABIF_OK)
            return MapLibraryResult(ResultCode::PasswordRefused, static_cast<quint32>(asked));
    }
}

bool CAdrInputOutput::copyChangedDeviceBook(CAdrData& books) const
{
    if (changedDeviceSet == 0)
        return false;
    books.Clear(kPrinterKinds);
    return FillPrinterKinds(books, changedDeviceSet) == ResultCode::Ok;
}

ResultCode CAdrInputOutput::MergeWithChangedDeviceBook(CAdrData* data, bool mineWinConflicts)
{
    if (!data || printerSet == 0 || changedDeviceSet == 0)
        return ResultCode::InvalidCall;
    const LibrarySet mine;
    const ResultCode added = AddPrinterKinds(mine.get(), *data);
    if (added != ResultCode::Ok)
        return added;
    const LibrarySet merged;
    // Three-way merge: printerSet is the base, mine holds data's edits and changedDeviceSet holds
    // the device's. A flag of 0 lets mine win conflicts.
    const int32_t result = ABIFData_Merge(printerSet, mine.get(), changedDeviceSet, merged.get(),
                                          mineWinConflicts ? 0 : ABIF_MERGE_THEIRS_WIN_CONFLICTS);
    if (result != ABIF_OK)
        return MapLibraryResult(ResultCode::ConversionFailed, static_cast<quint32>(result));
    // The device image becomes the changed book, not the merge, so the next update sends the
    // merge's changes against what the device holds.
    return adoptChangedDeviceBook(*data, merged.get());
}

ResultCode CAdrInputOutput::ReloadChangedDeviceBook(CAdrData* data)
{
    if (!data || changedDeviceSet == 0)
        return ResultCode::InvalidCall;
    return adoptChangedDeviceBook(*data, changedDeviceSet);
}

ResultCode CAdrInputOutput::adoptChangedDeviceBook(CAdrData& data, AbifDataHandle fill)
{
    // Filling a temporary first leaves data untouched when conversion fails.
    CAdrData filled;
    const ResultCode result = FillPrinterKinds(filled, fill);
    if (result != ResultCode::Ok)
        return result;
    data.Clear(kPrinterKinds);
    data.CopyFrom(&filled, kPrinterKinds);
    // printerSet takes over changedDeviceSet's handle. Zeroing it keeps the set from being
    // released twice and marks that no refused update is pending. For Reload, fill is that same
    // handle, converted before it changes owner.
    replaceLibrarySet(printerSet, changedDeviceSet);
    changedDeviceSet = 0;
    return ResultCode::Ok;
}

bool CAdrInputOutput::copyDeviceImage(CAdrData& books) const
{
    if (printerSet == 0)
        return false;
    books.Clear(kPrinterKinds);
    return FillPrinterKinds(books, printerSet) == ResultCode::Ok;
}

ResultCode CAdrInputOutput::WritePrinterBook(const CAdrData* data, AbifDestination* destinations, int count)
{
    // Both a destination array and a positive count are required; the printer book is built from
    // data before anything is sent.
    if (!data || !destinations || count <= 0)
        return ResultCode::InvalidCall;
    const LibrarySet set;
    const ResultCode added = AddPrinterKinds(set.get(), *data);
    if (added != ResultCode::Ok)
        return added;
    const int32_t result = AbifDevice_WriteData(device.data(), set.get(), kReadOptions, destinations, count);
    // Each destination carries its own result; the call itself succeeded when every one did.
    if (result == ABIF_OK)
        return ResultCode::Ok;
    return MapLibraryResult(ResultCode::WriteFailed, static_cast<quint32>(result));
}
