/*
 * Makes a preview reachable from the reviewImport hook only while that hook runs on this thread.
 * run sets a thread-local pointer for the call and restores the previous one afterwards, and find
 * accepts a handle only when it is that preview's address.
 */
#include "abxchg/ImportReview.h"

#include "abxchg/ImportPreview.h"

namespace
{
thread_local ImportPreview* t_underReview = nullptr;

AbifImportPreviewHandle handleOf(ImportPreview& preview)
{
    return reinterpret_cast<AbifImportPreviewHandle>(&preview);
}
} // namespace

int32_t ImportReview::run(const AbifUiHooksEx& hooks, void* owner, ImportPreview& preview)
{
    // Restored however the hook ends.
    struct UnderReview
    {
        ImportPreview* outer;
        // The previous preview is kept, so a review run inside another review restores the outer
        // one when it ends.
        explicit UnderReview(ImportPreview& preview) : outer(t_underReview) { t_underReview = &preview; }
        ~UnderReview() { t_underReview = outer; }
        UnderReview(const UnderReview&) = delete;
        UnderReview& operator=(const UnderReview&) = delete;
    } underReview(preview);
    return hooks.reviewImport(hooks.userData, owner, handleOf(preview));
}

ImportPreview* ImportReview::find(AbifImportPreviewHandle handle)
{
    // With no review running on this thread, every handle gives null.
    return t_underReview && handle == handleOf(*t_underReview) ? t_underReview : nullptr;
}
