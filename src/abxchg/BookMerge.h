#pragma once

#include "abxchg/DataSet.h"

// Who keeps a record that both sides changed, each differently.
enum class MergeConflicts {
    MineWin,
    TheirsWin,
};

// Three-way merge of address books, every kind. base is the book as last read, mine the book to
// be saved, theirs the book as it is now (changed by someone else since base was read). The
// result is theirs with every difference between base and mine applied:
// - a record mine added, changed or removed is added, changed or removed; where theirs changed the
//   same record too, differently, conflicts decides which stays;
// - where both added a record under one id, mine keeps the id and theirs moves to the smallest
//   free id (the members of their groups follow it); when no id is free, theirs is dropped;
// - every other record of theirs stays as it is;
// - group members whose entry no longer exists are dropped, so a book never lists a member that
//   is not there.
// Records come out in ascending id order. The result holds records only (no device version).
DataSet mergeBooks(const DataSet& base, const DataSet& mine, const DataSet& theirs, MergeConflicts conflicts);
