#include "abxchg/Import.h"

#include "abxchg/FileIo.h"
#include "abxchg/HandleRegistry.h"
#include "abxchg/ImportBuilder.h"
#include "abxchg/ImportLayout.h"
#include "abxchg/ImportPreview.h"
#include "abxchg/ImportReview.h"
#include "abxchg/LibraryLanguage.h"
#include "abxchg/UiHooks.h"

#include <array>

namespace
{
// Far above any real address book export; keeps a wrong file from filling the memory.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
constexpr uint32_t kAllTargets = ABIF_IMPORT_PCFAX | ABIF_IMPORT_FAX | ABIF_IMPORT_EMAIL;

bool isSingleTarget(uint32_t target, uint32_t allowed)
{
    return target != 0 && (target & (target - 1)) == 0 && (target & allowed) == target;
}
// Without a review the rows go into the records as they are read; those beyond the book's room
// are counted, not kept, so that a file far larger than the book costs no more memory than the
// rows that fit.
int32_t importUnreviewed(const QByteArray& bytes, uint32_t target, int limit,
                         const QString& internationalPrefix, AbifDataHandle set, AbifImportReport& report)
{
    const ImportLayout layout = detectImportLayout(bytes, ImportChoices(), LibraryLanguage::current());
    // Nobody can map the columns of a file whose header names none.
    if (!layoutHasContactColumns(layout))
        return ABIF_E_CORRUPT;
    ImportBuilder builder(ImportRules{target, internationalPrefix, layout.umlauts}, limit);
    int32_t result =
        readImportRows(bytes, layout, [&builder](const ImportRow& row) { return builder.take(row); });
    if (result != ABIF_OK)
        return result;
    result = HandleRegistry::write(set, [&](DataSet& data) {
        builder.appendTo(data);
        return ABIF_OK;
    });
    report = builder.report();
    return result;
}
} // namespace

int32_t runImport(void* owner, const QString& proposedFile, uint32_t targets, AbifDataHandle set)
{
    if (targets == 0 || (targets & ~kAllTargets) != 0)
        return ABIF_E_INVALID_ARGUMENT;
    if (HandleRegistry::read(set, [](const DataSet&) { return ABIF_OK; }) != ABIF_OK)
        return ABIF_E_INVALID_HANDLE;
    const AbifUiHooksEx hooks = UiHooks::current();
    if (!hooks.chooseImportFile)
        return ABIF_E_CANCELLED;

    std::array<AbifChar, ABIF_TEXT_BUFFER_CHARS> pathBuffer{};
    copyToTextBuffer(proposedFile, pathBuffer.data());
    uint32_t target = 0;
    if (hooks.chooseImportFile(hooks.userData, owner, targets, pathBuffer.data(), &target) != ABIF_OK)
        return ABIF_E_CANCELLED;
    pathBuffer.back() = 0; // whatever the hook wrote, the path ends within the buffer
    QString path;
    textArgument(pathBuffer.data(), path);
    if (!isSingleTarget(target, targets))
        return ABIF_E_INVALID_ARGUMENT;

    QByteArray bytes;
    int32_t result = readWholeFile(path, kMaxFileSize, bytes);
    if (result != ABIF_OK)
        return result;
    int limit = 0;
    QString internationalPrefix;
    result = HandleRegistry::read(set, [&](const DataSet& data) {
        limit = data.limit(importKind(target));
        internationalPrefix = data.internationalPrefix();
        return ABIF_OK;
    });
    if (result != ABIF_OK)
        return result;
    AbifImportReport report{};
    if (hooks.reviewImport) {
        ImportPreview preview(bytes, target, limit, internationalPrefix, LibraryLanguage::current());
        if (preview.readResult() != ABIF_OK)
            return preview.readResult();
        if (ImportReview::run(hooks, owner, preview) != ABIF_OK)
            return ABIF_E_CANCELLED;
        result = HandleRegistry::write(set, [&](DataSet& data) {
            report = preview.appendTo(data);
            return ABIF_OK;
        });
    } else {
        result = importUnreviewed(bytes, target, limit, internationalPrefix, set, report);
    }
    if (result == ABIF_OK && hooks.reportImport)
        hooks.reportImport(hooks.userData, &report);
    return result;
}
