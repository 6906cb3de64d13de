#pragma once

#include "abxchg/RecordKind.h"

#include <cstdint>

// Whether a record read from outside (a file, a device) is sound enough to hand out: every text
// field holds its terminator and a group's member count fits its record. Ids, server types and
// the like are the program's to judge.
bool isSoundRecord(RecordKind kind, const uint8_t* record);
