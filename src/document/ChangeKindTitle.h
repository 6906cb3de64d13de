#pragma once

#include "model/KindCodes.h"
#include "resources/StringId.h"

// The title a kind of record goes by where changes to a book are listed.
StringId changeKindTitle(BookKind kind);
