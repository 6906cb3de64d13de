#include "abxchg/UiHooks.h"

#include <mutex>

namespace
{
std::mutex& hookLock()
{
    static std::mutex lock;
    return lock;
}

AbifUiHooks& registered()
{
    static AbifUiHooks hooks{};
    return hooks;
}
} // namespace

void UiHooks::set(const AbifUiHooks* hooks)
{
    const std::lock_guard<std::mutex> guard(hookLock());
    registered() = hooks ? *hooks : AbifUiHooks{};
}

AbifUiHooks UiHooks::current()
{
    const std::lock_guard<std::mutex> guard(hookLock());
    return registered();
}
