#pragma once

#include <cctype>
#include <string>

// A parameterised case's name for the test list, from its description: each word capitalised and
// joined, everything but letters and digits left out ("a UTF-16 file" gives "AUTF16File").
inline std::string caseNameOf(const char* description)
{
    std::string name;
    bool wordStart = true;
    for (const char* character = description; *character; ++character) {
        const auto byte = static_cast<unsigned char>(*character);
        if (!std::isalnum(byte)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(byte)) : static_cast<char>(byte);
        wordStart = false;
    }
    return name.empty() ? std::string("Unnamed") : name;
}
