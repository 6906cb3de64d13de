#pragma once

#include "abxchg/abxchgif.h"

#include <QString>

#include <array>

// A text in the library's fixed buffer of ABIF_TEXT_BUFFER_CHARS characters with terminator.
using LibraryText = std::array<AbifChar, ABIF_TEXT_BUFFER_CHARS>;

// Copies text into buffer. False, with the buffer emptied, when it does not fit: a path cut
// short would name another file.
bool toLibraryText(const QString& text, LibraryText& buffer);
QString fromLibraryText(const AbifChar* buffer);
