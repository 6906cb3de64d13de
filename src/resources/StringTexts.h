#pragma once

#include "resources/StringId.h"

// The built-in English texts of the string table, each table sorted by id.
struct StringEntry
{
    StringId id;
    const char* english;
};

struct StringTableRange
{
    const StringEntry* first;
    const StringEntry* last;
};

// Texts shown to the user, translated through the loaded translator.
StringTableRange translatedStrings();
// Names that must not change with the language: settings values, files, keys.
StringTableRange fixedStrings();
