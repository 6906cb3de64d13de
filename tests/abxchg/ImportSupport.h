/*
 * Test helpers that drive the library's import through its C API the way a user would.
 * ScriptedUser registers its static callbacks with Abif_SetUiHooksEx when it is built, passing
 * itself as userData, and clears the hooks when it is destroyed. It must therefore outlive the
 * import it answers, and a second instance replaces the first one's hooks. Tests set file, target,
 * cancel and review before the import runs, and read offeredTargets and report after it.
 * importedLines turns the records stored in a set into text lines so that whole books can be
 * compared as string lists.
 */
#pragma once

// A user of the library's import prompts, and the records an import stored, for the import tests
// through the C API.
#include "support/LibrarySupport.h"

#include <functional>
#include <optional>

// Answers the library's prompts as a user would: picks the file and the book, or cancels.
class ScriptedUser
{
public:
    // A reviewing user is shown every import's preview: review, when set, changes it; the
    // preview is then accepted.
    explicit ScriptedUser(bool reviewing = false)
    {
        // Zero-initialised, so every hook this user does not set stays null; size carries the
        // structure's own size to the library.
        AbifUiHooksEx hooks{};
        hooks.size = sizeof(hooks);
        // The static callbacks find this object through userData, which is why the class can be
        // neither copied nor assigned.
        hooks.userData = this;
        hooks.chooseImportFile = &ScriptedUser::chooseImportFile;
        hooks.reportImport = &ScriptedUser::reportImport;
        // A user who is not reviewing registers no review hook at all, rather than one that does
        // nothing.
        if (reviewing)
            hooks.reviewImport = &ScriptedUser::reviewImport;
        Abif_SetUiHooksEx(&hooks);
    }
    // Clearing the hooks keeps the library from calling back into an object that no longer exists
    // once the test scope ends.
    ~ScriptedUser() { Abif_SetUiHooksEx(nullptr); }
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    QString file;
    uint32_t target = ABIF_IMPORT_PCFAX;
    bool cancel = false;
    // Written on every file prompt before the cancel check, so a test can see which targets were
    // offered even when the user cancels.
    uint32_t offeredTargets = 0;
    // Stays empty until the library reports an import; it then holds a copy of the last report.
    std::optional<AbifImportReport> report;
    std::function<void(AbifImportPreviewHandle)> review;

private:
    // Always accepts the preview, after letting review change it if one is set.
    static int32_t reviewImport(void* userData, void*, AbifImportPreviewHandle preview)
    {
        auto* user = static_cast<ScriptedUser*>(userData);
        if (user->review)
            user->review(preview);
        return ABIF_OK;
    }
    // Copies file into the library's path buffer as UTF-16 with a zero terminator and hands back
    // the chosen book through target; a cancelling user returns ABIF_E_CANCELLED and writes
    // neither.
    static int32_t chooseImportFile(void* userData, void*, uint32_t targets, AbifChar* path, uint32_t* target)
    {
        auto* user = static_cast<ScriptedUser*>(userData);
        user->offeredTargets = targets;
        if (user->cancel)
            return ABIF_E_CANCELLED;
        const std::u16string chosen = text16(user->file);
        std::copy(chosen.begin(), chosen.end(), path);
        path[chosen.size()] = 0;
        *target = user->target;
        return ABIF_OK;
    }
    static void reportImport(void* userData, const AbifImportReport* report)
    {
        static_cast<ScriptedUser*>(userData)->report = *report;
    }
};

// The records of an imported set as "name|number-or-address|company|note|mode" lines.
inline QStringList importedLines(AbifDataHandle set, uint32_t target)
{
    QStringList lines;
    // target picks which book's records are read; any value other than PC Fax or Fax is read as
    // the e-mail book.
    if (target == ABIF_IMPORT_PCFAX) {
        for (int i = 0; i < ABIFData_GetCount_MyFax(set); ++i) {
            AbifMyFaxRecord r{};
            ABIFData_GetAt_MyFax(set, i, &r);
            QString name, number, company, note;
            abif::readText(r.bytes, ABIF_MYFAX_NAME, ABIF_MYFAX_NAME_CHARS, name);
            abif::readText(r.bytes, ABIF_MYFAX_NUMBER, ABIF_MYFAX_NUMBER_CHARS, number);
            abif::readText(r.bytes, ABIF_MYFAX_COMPANY, ABIF_MYFAX_COMPANY_CHARS, company);
            abif::readText(r.bytes, ABIF_MYFAX_NOTE, ABIF_MYFAX_NOTE_CHARS, note);
            // The mode is the raw byte at ABIF_MYFAX_COMM_MODE written as a decimal number, so a
            // record with mode 3 ends in "|3".
            lines << QStringList{name, number, company, note, QString::number(r.bytes[ABIF_MYFAX_COMM_MODE])}
                         .join(QLatin1Char('|'));
        }
    } else if (target == ABIF_IMPORT_FAX) {
        for (int i = 0; i < ABIFData_GetCount_Fax(set); ++i) {
            AbifFaxRecord r{};
            ABIFData_GetAt_Fax(set, i, &r);
            QString name, number;
            abif::readText(r.bytes, ABIF_FAX_NAME, ABIF_FAX_NAME_CHARS, name);
            abif::readText(r.bytes, ABIF_FAX_NUMBER, ABIF_FAX_NUMBER_CHARS, number);
            lines << name + QLatin1Char('|') + number;
        }
    } else {
        for (int i = 0; i < ABIFData_GetCount_EMail(set); ++i) {
            AbifEMailRecord r{};
            ABIFData_GetAt_EMail(set, i, &r);
            QString name, address;
            abif::readText(r.bytes, ABIF_EMAIL_NAME, ABIF_EMAIL_NAME_CHARS, name);
            abif::readText(r.bytes, ABIF_EMAIL_ADDRESS, ABIF_EMAIL_ADDRESS_CHARS, address);
            lines << name + QLatin1Char('|') + address;
        }
    }
    return lines;
}
