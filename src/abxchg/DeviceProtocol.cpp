/*
 * Formats and parses the hexadecimal words and versions the protocol headers carry, and derives a
 * book version from a SHA-256 digest of the encoded book. Formatting writes fixed-width uppercase
 * text after "0x". Parsing takes from one digit up to the type's full width, so whatever
 * formatWord or formatVersion writes parses back to the same value.
 */
#include "abxchg/DeviceProtocol.h"

#include "abxchg/abxchgif.h"

#include <QCryptographicHash>

#include <charconv>
#include <cstdio>

namespace
{
template <typename Number> bool parseHexNumber(const std::string& text, Number& value)
{
    // Two hex digits per byte: 8 for uint32_t and 16 for uint64_t, so with "0x" the text is at
    // most 10 or 18 characters.
    const size_t maxDigits = 2 * sizeof(Number);
    if (text.size() < 3 || text.size() > 2 + maxDigits || text[0] != '0'
        || (text[1] != 'x' && text[1] != 'X'))
        return false;
    const char* end = text.data() + text.size();
    Number parsed = 0;
    // from_chars in base 16 takes no prefix, so parsing starts after "0x": "0x1f" gives 31, while
    // "0x1g" stops early and "0x-1" is rejected.
    const auto [stop, error] = std::from_chars(text.data() + 2, end, parsed, 16);
    if (error != std::errc() || stop != end)
        return false;
    value = parsed;
    return true;
}
} // namespace

std::string DeviceProtocol::formatWord(uint32_t value)
{
    // "0x", eight digits and the terminator.
    char text[11];
    std::snprintf(text, sizeof(text), "0x%08X", static_cast<unsigned>(value));
    return text;
}

bool DeviceProtocol::parseWord(const std::string& text, uint32_t& value)
{
    return parseHexNumber(text, value);
}

bool DeviceProtocol::answerCarriesBook(uint32_t result)
{
    return result == ABIF_OK || result == ABIF_E_FAX_DELAYED || result == ABIF_E_BOOK_CHANGED;
}

std::string DeviceProtocol::formatVersion(uint64_t version)
{
    // "0x", sixteen digits and the terminator.
    char text[19];
    std::snprintf(text, sizeof(text), "0x%016llX", static_cast<unsigned long long>(version));
    return text;
}

bool DeviceProtocol::parseVersion(const std::string& text, uint64_t& version)
{
    return parseHexNumber(text, version);
}

uint64_t DeviceProtocol::bookVersion(const QByteArray& encodedBook)
{
    const QByteArray digest = QCryptographicHash::hash(encodedBook, QCryptographicHash::Sha256);
    uint64_t version = 0;
    // The first eight digest bytes, read big-endian: a digest beginning 01 02 03 04 05 06 07 08
    // gives 0x0102030405060708.
    for (int i = 0; i < 8; ++i)
        version = (version << 8) | static_cast<uint8_t>(digest.at(i));
    return version;
}

bool DeviceProtocol::changeFitsBook(const std::optional<uint64_t>& namedVersion, uint64_t currentVersion)
{
    return !namedVersion || *namedVersion == currentVersion;
}
