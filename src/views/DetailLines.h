#pragma once

#include "model/ListItemKey.h"

#include <QStringList>

class CAdrData;

// What the detail pane shows for the record behind key: label and value strings in pairs, the
// record's fields first, then its groups (of an entry) or members (of a group) sorted by name,
// and the speed-dial note of fax ids 1 to 8. Empty when the record does not exist or cannot be
// shown.
QStringList buildDetailLines(const CAdrData& books, ListItemKey key);
