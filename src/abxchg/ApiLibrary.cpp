// The library-wide calls of the C API: start-up, help file, prompts, cipher.
#include "abxchg/Cipher.h"
#include "abxchg/FileIo.h"
#include "abxchg/GuardedEntry.h"
#include "abxchg/LibraryLanguage.h"
#include "abxchg/UiHooks.h"
#include "abxchg/abxchgif.h"

extern "C" {

// The library shows nothing itself: its prompts are the program's (UI hooks), in the program's
// language and with the program's help. The help file is taken and checked only, so that callers
// written for a library with dialogs of its own work unchanged; the language chooses the code
// page of import files that do not name theirs.
int32_t Abif_Initialize(uint32_t languageId)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        LibraryLanguage::set(languageId);
        return ABIF_OK;
    });
}

int32_t Abif_SetHelpFileName(const AbifChar* helpFile)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        QString path;
        return textArgument(helpFile, path) ? ABIF_OK : ABIF_E_INVALID_ARGUMENT;
    });
}

int32_t Abif_SetUiHooksEx(const AbifUiHooksEx* hooks)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        if (hooks && hooks->size < ABIF_UI_HOOKS_EX_MIN_SIZE)
            return ABIF_E_INVALID_ARGUMENT;
        UiHooks::set(hooks);
        return ABIF_OK;
    });
}

int32_t Abif_SetUiHooks(const AbifUiHooks* hooks)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        UiHooks::setFirstForm(hooks);
        return ABIF_OK;
    });
}

int32_t Abif_Encode(const uint8_t* key, int32_t keyLength, uint8_t* output, const uint8_t* input,
                    int32_t length)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return cipherEncode(key, keyLength, output, input, length); });
}

int32_t Abif_Decode(const uint8_t* key, int32_t keyLength, uint8_t* output, const uint8_t* input,
                    int32_t length)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return cipherDecode(key, keyLength, output, input, length); });
}

} // extern "C"
