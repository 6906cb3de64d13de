/*
 * Keeps one process-wide copy of the registered hook structure behind a mutex. set and
 * setFirstForm build a full-size AbifUiHooksEx, fill only the members the caller supplies, and
 * replace swaps it in under the lock; current returns a copy taken under the same lock.
 */
#include "abxchg/UiHooks.h"

#include <cstring>
#include <mutex>

namespace
{
std::mutex& hookLock()
{
    static std::mutex lock;
    return lock;
}

AbifUiHooksEx& registered()
{
    static AbifUiHooksEx hooks{};
    return hooks;
}

void replace(const AbifUiHooksEx& hooks)
{
    const std::lock_guard<std::mutex> guard(hookLock());
    registered() = hooks;
}

// The member, when the caller's structure of callerSize bytes holds the whole of it: a caller
// built against an earlier header passes a shorter structure, and what lies beyond it is none of
// ours to read.
template <typename Member>
void takeCovered(const void* caller, size_t callerSize, Member AbifUiHooksEx::*member, AbifUiHooksEx& copy)
{
    // The member's offset is measured on the local copy, whose layout matches the caller's
    // structure up to callerSize. A member at offset 16 of 8 bytes is copied only when callerSize
    // is at least 24.
    const auto* target = reinterpret_cast<unsigned char*>(&(copy.*member));
    const auto offset = static_cast<size_t>(target - reinterpret_cast<unsigned char*>(&copy));
    if (offset + sizeof(Member) <= callerSize)
        std::memcpy(&(copy.*member), static_cast<const unsigned char*>(caller) + offset, sizeof(Member));
}
} // namespace

void UiHooks::set(const AbifUiHooksEx* hooks)
{
    AbifUiHooksEx copy{};
    copy.size = sizeof copy;
    if (hooks) {
        // Only the leading size field is read first, before anything else of the caller's
        // structure is touched.
        std::memcpy(&copy.size, hooks, sizeof copy.size);
        const size_t callerSize = copy.size;
        // The stored size is the full structure's, whatever size the caller passed.
        copy.size = sizeof copy;
        takeCovered(hooks, callerSize, &AbifUiHooksEx::userData, copy);
        takeCovered(hooks, callerSize, &AbifUiHooksEx::chooseImportFile, copy);
        takeCovered(hooks, callerSize, &AbifUiHooksEx::reportImport, copy);
        takeCovered(hooks, callerSize, &AbifUiHooksEx::askPanelPassword, copy);
        takeCovered(hooks, callerSize, &AbifUiHooksEx::reviewImport, copy);
    }
    replace(copy);
}

void UiHooks::setFirstForm(const AbifUiHooks* hooks)
{
    AbifUiHooksEx copy{};
    copy.size = sizeof copy;
    // A null pointer registers an empty set that clears earlier hooks; the first form carries no
    // review hook, so that member stays null.
    if (hooks) {
        copy.userData = hooks->userData;
        copy.chooseImportFile = hooks->chooseImportFile;
        copy.reportImport = hooks->reportImport;
        copy.askPanelPassword = hooks->askPanelPassword;
    }
    replace(copy);
}

AbifUiHooksEx UiHooks::current()
{
    const std::lock_guard<std::mutex> guard(hookLock());
    return registered();
}
