#pragma once

#include "abxchg/RecordFields.h"
#include "abxchg/abxchgif.h"
#include "exchange/ExchangeResult.h"
#include "model/ModelError.h"

#include <functional>

// What the fill operations share: the walk over a kind's records and the reading of texts.
namespace FillSupport
{
// Thrown by a conversion for a record it cannot read; ends the fill with ResultCode::ConversionFailed,
// as a model error does.
struct UnreadableRecord
{};

// The text of a record field; a field without terminator makes the record unreadable.
inline QString text(const uint8_t* record, int offset, int chars)
{
    QString value;
    if (!abif::readText(record, offset, chars, value))
        throw UnreadableRecord();
    return value;
}

// Converts every record of the kind the library gives, in index order; a record it refuses to
// give is skipped. The first result other than ResultCode::Ok ends the walk.
template <class Record>
ResultCode forEachRecord(AbifDataHandle set, int32_t count,
                         int32_t (*getAt)(AbifDataHandle, int32_t, Record*),
                         const std::function<ResultCode(const uint8_t*)>& convert)
{
    try {
        for (int32_t index = 0; index < count; ++index) {
            Record record{};
            if (getAt(set, index, &record) != ABIF_OK)
                continue;
            const ResultCode result = convert(record.bytes);
            if (result != ResultCode::Ok)
                return result;
        }
    } catch (ModelError) {
        return ResultCode::ConversionFailed;
    } catch (UnreadableRecord) {
        return ResultCode::ConversionFailed;
    }
    return ResultCode::Ok;
}
} // namespace FillSupport
