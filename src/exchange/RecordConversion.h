#pragma once

#include "abxchg/abxchgif.h"
#include "exchange/ExchangeResult.h"

#include <QtGlobal>

#include <optional>

class CAdrData;

// Conversions between the model and the interface library's records.
//
// Fill: reads the set's records of a kind into data; an entry or group replaces the one with the
// same id. Result ResultCode::Ok, ResultCode::ConversionFailed (a record the model refuses, such as an id
// out of range, or a text without terminator) or, in import mode, ResultCode::BookFull. A fill that
// fails part-way leaves in data what it stored before the failure.
//
// Import mode gives every entry a new id, NextFreeId in the direction asked (PC Fax entries
// always from the smallest), and PC Fax entries the current time as their update time.
ResultCode FillFaxEntries(CAdrData& data, AbifDataHandle set, bool importMode, bool fromLargest);
ResultCode FillMailEntries(CAdrData& data, AbifDataHandle set, bool importMode, bool fromLargest);
// Reading a file keeps each entry's id and time; an import (importedAt given) gives each entry the
// next free id and stamps it with that time.
ResultCode FillPcFaxEntries(CAdrData& data, AbifDataHandle set, std::optional<qint64> importedAt);
ResultCode FillServers(CAdrData& data, AbifDataHandle set);
ResultCode FillFaxGroups(CAdrData& data, AbifDataHandle set);
ResultCode FillMailGroups(CAdrData& data, AbifDataHandle set);
ResultCode FillPcFaxGroups(CAdrData& data, AbifDataHandle set);
// Replaces subject and body only when the set holds both.
ResultCode FillSubComm(CAdrData& data, AbifDataHandle set);
// Fax entries and groups, e-mail entries and groups, servers, subject and body; stops at the
// first failure.
ResultCode FillPrinterKinds(CAdrData& data, AbifDataHandle set);

// Add: appends the data's items of a kind to the set in ascending id order, in one call. Nothing
// is added for a kind data holds none of. ResultCode::Ok, or ResultCode::ConversionFailed when an item does
// not fit its record (a text longer than its field, a communication mode above 255) or the library
// refuses the records. Texts are never cut short.
ResultCode AddFaxEntries(AbifDataHandle set, const CAdrData& data);
ResultCode AddMailEntries(AbifDataHandle set, const CAdrData& data);
ResultCode AddServers(AbifDataHandle set, const CAdrData& data);
ResultCode AddPcFaxEntries(AbifDataHandle set, const CAdrData& data);
ResultCode AddFaxGroups(AbifDataHandle set, const CAdrData& data);
ResultCode AddMailGroups(AbifDataHandle set, const CAdrData& data);
ResultCode AddPcFaxGroups(AbifDataHandle set, const CAdrData& data);
// Subject and body are always added, also when empty.
ResultCode AddSubComm(AbifDataHandle set, const CAdrData& data);
// The printer kinds in the order of FillPrinterKinds; stops at the first failure.
ResultCode AddPrinterKinds(AbifDataHandle set, const CAdrData& data);
