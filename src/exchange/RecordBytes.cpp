/*
 * Turns a model's entries, groups and servers into the library's encoded container and back, each
 * time through a temporary LibrarySet deleted on return. Encoding adds the kinds in a fixed order
 * and stops at the first failure. Decoding requires every fill to succeed before a single CopyFrom
 * into data.
 */
#include "exchange/RecordBytes.h"

#include "exchange/LibrarySet.h"
#include "exchange/RecordConversion.h"
#include "model/AdrData.h"

#include <initializer_list>
#include <limits>

namespace
{
// Runs the add functions in list order and returns the first result that is not Ok; the ones after
// it are not called.
ResultCode firstFailure(std::initializer_list<ResultCode (*)(AbifDataHandle, const CAdrData&)> adds,
                        AbifDataHandle set, const CAdrData& data)
{
    for (const auto add : adds) {
        const ResultCode result = add(set, data);
        if (result != ResultCode::Ok)
            return result;
    }
    return ResultCode::Ok;
}
} // namespace

ResultCode EncodeRecords(const CAdrData& data, QByteArray& bytes)
{
    LibrarySet set;
    const ResultCode added = firstFailure({AddFaxEntries, AddFaxGroups, AddMailEntries, AddMailGroups,
                                           AddServers, AddPcFaxEntries, AddPcFaxGroups},
                                          set.get(), data);
    if (added != ResultCode::Ok)
        return added;
    int32_t length = 0;
    // Asks for the size first with a null buffer, then encodes into a buffer of exactly that size.
    if (ABIFData_Encode(set.get(), nullptr, 0, &length) != ABIF_OK)
        return ResultCode::ConversionFailed;
    QByteArray encoded(length, Qt::Uninitialized);
    if (ABIFData_Encode(set.get(), reinterpret_cast<uint8_t*>(encoded.data()), length, &length) != ABIF_OK)
        return ResultCode::ConversionFailed;
    // bytes is assigned only on success, so any failure leaves it as it was.
    bytes = encoded;
    return ResultCode::Ok;
}

ResultCode DecodeRecords(QByteArrayView bytes, CAdrData& data)
{
    // The library takes an int32 length, so larger input is reported as corrupt rather than cut to
    // fit.
    if (bytes.size() > std::numeric_limits<int32_t>::max())
        return ResultCode::DataCorrupt;
    LibrarySet set;
    if (ABIFData_Decode(set.get(), reinterpret_cast<const uint8_t*>(bytes.data()),
                        static_cast<int32_t>(bytes.size()))
        != ABIF_OK)
        return ResultCode::DataCorrupt;
    // Filled apart first, so that records the model refuses leave data as it was.
    CAdrData decoded;
    // Decoding keeps stored ids: no import mode, and no import time for PC Fax entries.
    const bool filled = FillFaxEntries(decoded, set.get(), false, false) == ResultCode::Ok
                        && FillFaxGroups(decoded, set.get()) == ResultCode::Ok
                        && FillMailEntries(decoded, set.get(), false, false) == ResultCode::Ok
                        && FillMailGroups(decoded, set.get()) == ResultCode::Ok
                        && FillServers(decoded, set.get()) == ResultCode::Ok
                        && FillPcFaxEntries(decoded, set.get(), std::nullopt) == ResultCode::Ok
                        && FillPcFaxGroups(decoded, set.get()) == ResultCode::Ok;
    if (!filled)
        return ResultCode::DataCorrupt;
    data.CopyFrom(&decoded, kKindEntriesAndGroups);
    return ResultCode::Ok;
}
