#pragma once

#include <cstdint>

// The program's language as Abif_Initialize was given it (a Windows language id, 1033 for
// English): an import file without a declared encoding is read in its code page.
namespace LibraryLanguage
{
void set(uint32_t languageId);
uint32_t current();
} // namespace LibraryLanguage
