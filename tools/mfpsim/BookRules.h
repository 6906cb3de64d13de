#pragma once

#include "abxchg/DataSet.h"

#include <cstdint>
#include <set>

// The simulator's side of the device's rules (abxchg/DeviceRules.h): what it does to a book
// beyond refusing it.

// Whether every text of the records keeps the field rules the program's editors enforce (names,
// numbers, addresses, logins, subject and body): the device refuses a book that breaks them.
bool followsFieldRules(const DataSet& records);

// Removes from every group the members whose entry the book does not hold, as the device does
// when an entry goes.
void dropMissingMembers(DataSet& book);

// Puts back the device's own fax entries of the given ids wherever next differs from current
// (a faxes waiting for a delayed start holds them). True when any change was held back.
bool holdDelayedFaxEntries(const DataSet& current, DataSet& next, const std::set<quint16>& delayedIds);
