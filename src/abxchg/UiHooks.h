#pragma once

#include "abxchg/abxchgif.h"

// The prompts the program registered. A copy is handed out, so a hook may be replaced while
// another thread is inside one.
namespace UiHooks
{
void set(const AbifUiHooks* hooks);
AbifUiHooks current();
} // namespace UiHooks
