#include "abxchg/DeviceProtocol.h"

#include <charconv>
#include <cstdio>

std::string DeviceProtocol::formatWord(uint32_t value)
{
    char text[11];
    std::snprintf(text, sizeof(text), "0x%08X", static_cast<unsigned>(value));
    return text;
}

bool DeviceProtocol::parseWord(const std::string& text, uint32_t& value)
{
    if (text.size() < 3 || text.size() > 10 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return false;
    const char* end = text.data() + text.size();
    uint32_t parsed = 0;
    const auto [stop, error] = std::from_chars(text.data() + 2, end, parsed, 16);
    if (error != std::errc() || stop != end)
        return false;
    value = parsed;
    return true;
}
