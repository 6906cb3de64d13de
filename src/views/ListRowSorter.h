#pragma once

#include "model/ListItemKey.h"

#include <vector>

class CAdrData;

// Orders list rows by one column's rule: kind class for Type, entries before groups for
// Register / Group, numbers for ID (PC Fax rows as 0), Updated On (PC Fax only) and Port Number
// (servers only), and the text collation for every other column. Rows that compare equal keep
// their order; descending reverses every comparison. A column above 15 leaves the order as it is.
void sortListRows(std::vector<ListItemKey>& rows, const CAdrData& books, quint16 column, bool ascending);
