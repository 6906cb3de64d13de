#pragma once

#include "abxchg/abxchgif.h"

class ImportPreview;

// The program's review of an import (the reviewImport hook). The preview's handle is valid on the
// calling thread while the hook runs; the AbifImportPreview_ calls find the preview through it,
// so that a handle kept past the hook, or made up, reaches nothing.
namespace ImportReview
{
// The hook's answer: ABIF_OK to store the rows.
int32_t run(const AbifUiHooksEx& hooks, void* owner, ImportPreview& preview);
// The preview under review behind the handle; null for any other handle.
ImportPreview* find(AbifImportPreviewHandle handle);
} // namespace ImportReview
