/*
 * Moves texts between QString and the library's fixed, zero-terminated buffers, one UTF-16 unit
 * per slot.
 */
#include "exchange/LibraryText.h"

#include <algorithm>

bool toLibraryText(const QString& text, LibraryText& buffer)
{
    buffer.fill(0);
    // One slot must stay free for the terminator: 9 characters fit a 10-slot buffer, 10 do not.
    if (text.size() >= static_cast<qsizetype>(buffer.size()))
        return false;
    std::copy(text.utf16(), text.utf16() + text.size(), buffer.begin());
    return true;
}

QString fromLibraryText(const AbifChar* buffer)
{
    qsizetype length = 0;
    while (length < ABIF_TEXT_BUFFER_CHARS && buffer[length] != 0)
        ++length;
    return QString::fromUtf16(buffer, length);
}
