#pragma once

#include "abxchg/abxchgif.h"

#include <QString>

// Abif_Import: asks the program for the file and the address book (chooseImportFile hook), reads
// the file as vCard or CSV (by its content), appends the usable contacts to the set within its
// limit and tells the program what happened (reportImport hook). ABIF_OK; ABIF_E_CANCELLED when
// the prompt was cancelled or no hook is registered; ABIF_E_READ, ABIF_E_CORRUPT for a file that
// cannot be read or is no address book; ABIF_E_INVALID_ARGUMENT, ABIF_E_INVALID_HANDLE.
int32_t runImport(void* owner, const QString& proposedFile, uint32_t targets, AbifDataHandle set);
