/*
 * Keeps the language id in one process-wide atomic, English (1033) until set, readable from any
 * thread.
 */
#include "abxchg/LibraryLanguage.h"

#include <atomic>

namespace
{
constexpr uint32_t kEnglish = 1033;
std::atomic<uint32_t> g_languageId{kEnglish};
} // namespace

void LibraryLanguage::set(uint32_t languageId)
{
    g_languageId.store(languageId);
}

uint32_t LibraryLanguage::current()
{
    return g_languageId.load();
}
