#pragma once

#include "model/KindCodes.h"
#include "resources/StringIds.h"

// The title a kind of record goes under where changes are counted.
StringId changeKindTitle(BookKind kind);
