#pragma once

#include "document/ColumnLayout.h"

#include <optional>

// The View > Sort commands and the columns of the entry list they sort by.
std::optional<ColumnKey> sortColumnOf(int command);
