#pragma once

#include "abxchg/abxchgif.h"

// The prompts the program registered. A copy is handed out, so a hook may be replaced while
// another thread is inside one.
namespace UiHooks
{
// hooks: null, or a structure whose size covers at least ABIF_UI_HOOKS_EX_MIN_SIZE; only the
// members it covers are read.
void set(const AbifUiHooksEx* hooks);
// The first form's prompts, without review.
void setFirstForm(const AbifUiHooks* hooks);
AbifUiHooksEx current();
} // namespace UiHooks
