#pragma once

#include "abxchg/DataSet.h"

// Three-way merge of PC Fax address books. base is the book as last read, mine the book to be
// saved, theirs the file as it is now (changed by another program since base was read). The
// result is theirs with every difference between base and mine applied:
// - a record mine added, changed or removed is added, changed or removed; where theirs changed the
//   same record too, mine wins;
// - where both added a record under one id, mine keeps the id and theirs moves to the smallest
//   free id (the members of their groups follow it); when no id is free, theirs is dropped;
// - every other record of theirs stays as it is;
// - group members whose entry no longer exists are dropped, so the file never lists a member
//   that is not there.
// Records come out in ascending id order.
DataSet mergePcFaxBooks(const DataSet& base, const DataSet& mine, const DataSet& theirs);
