#pragma once

#include "exchange/BookDifference.h"

// The records a three-way merge has to choose a side for: changed from base both in theirs and in
// mine, and differently (a record both added under one id is no conflict: the merge keeps both).
// Each as mine's change names it, in the order of the differences.
QList<RecordChange> conflictingChanges(const CAdrData& base, const CAdrData& theirs, const CAdrData& mine,
                                       quint16 kinds);
