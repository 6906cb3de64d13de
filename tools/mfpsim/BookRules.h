#pragma once

#include "abxchg/DataSet.h"

#include <cstdint>
#include <set>

// What the device's address book can hold: 200 fax entries, 6 fax groups, 100 e-mail entries, 10
// e-mail groups and 32 servers, each id within its kind's range and held once, subject and body
// of 50 and 200 characters (their records' sizes) and no PC Fax records.

// ABIF_OK, or ABIF_E_CORRUPT for records the device cannot hold. Group members are checked for
// their range only: a group may name an entry that a later step removes.
int32_t checkDeviceRecords(const DataSet& records);

// Removes from every group the members whose entry the book does not hold, as the device does
// when an entry goes.
void dropMissingMembers(DataSet& book);

// Puts back the device's own fax entries of the given ids wherever next differs from current
// (a faxes waiting for a delayed start holds them). True when any change was held back.
bool holdDelayedFaxEntries(const DataSet& current, DataSet& next, const std::set<quint16>& delayedIds);
