#pragma once

#include "abxchg/abxchgif.h"

#include <QtGlobal>

class CAdrData;

// Conversions between the model and the interface library's records.
//
// Fill: reads the set's records of a kind into data; an entry or group replaces the one with the
// same id. Result kResultOk, kResultConversionFailed (a record the model refuses, such as an id
// out of range, or a text without terminator) or, in import mode, kResultBookFull. A fill that
// fails part-way leaves in data what it stored before the failure.
//
// Import mode gives every entry a new id, NextFreeId in the direction asked (PC Fax entries
// always from the smallest), and PC Fax entries the current time as their update time.
quint16 FillFaxEntries(CAdrData& data, AbifDataHandle set, bool importMode, bool fromLargest);
quint16 FillMailEntries(CAdrData& data, AbifDataHandle set, bool importMode, bool fromLargest);
quint16 FillPcFaxEntries(CAdrData& data, AbifDataHandle set, bool importMode);
quint16 FillServers(CAdrData& data, AbifDataHandle set);
quint16 FillFaxGroups(CAdrData& data, AbifDataHandle set);
quint16 FillMailGroups(CAdrData& data, AbifDataHandle set);
quint16 FillPcFaxGroups(CAdrData& data, AbifDataHandle set);
// Replaces subject and body only when the set holds both.
quint16 FillSubComm(CAdrData& data, AbifDataHandle set);
// Fax entries and groups, e-mail entries and groups, servers, subject and body; stops at the
// first failure.
quint16 FillPrinterKinds(CAdrData& data, AbifDataHandle set);

// Add: appends the data's items of a kind to the set in ascending id order, in one call. Nothing
// is added for a kind data holds none of. kResultOk, or kResultConversionFailed when an item does
// not fit its record (a text longer than its field, a communication mode above 255) or the library
// refuses the records. Texts are never cut short.
quint16 AddFaxEntries(AbifDataHandle set, const CAdrData& data);
quint16 AddMailEntries(AbifDataHandle set, const CAdrData& data);
quint16 AddServers(AbifDataHandle set, const CAdrData& data);
quint16 AddPcFaxEntries(AbifDataHandle set, const CAdrData& data);
quint16 AddFaxGroups(AbifDataHandle set, const CAdrData& data);
quint16 AddMailGroups(AbifDataHandle set, const CAdrData& data);
quint16 AddPcFaxGroups(AbifDataHandle set, const CAdrData& data);
// Subject and body are always added, also when empty.
quint16 AddSubComm(AbifDataHandle set, const CAdrData& data);
// The printer kinds in the order of FillPrinterKinds; stops at the first failure.
quint16 AddPrinterKinds(AbifDataHandle set, const CAdrData& data);
