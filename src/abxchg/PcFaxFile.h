#pragma once

#include "abxchg/DataSet.h"

#include <QString>

// The PC Fax address book file (.abd): a container of PC Fax entries and groups.

// Replaces the set's records by the file's; the set is untouched on failure. ABIF_OK,
// ABIF_E_READ or ABIF_E_CORRUPT.
int32_t readPcFaxFile(const QString& path, DataSet& set);
// Writes and updates take turns with every other program's through the file's FileLock, waiting a
// few seconds at most; ABIF_E_WRITE when the lock stays held longer.

// Writes the set's PC Fax entries and groups, atomically. ABIF_OK or ABIF_E_WRITE.
int32_t writePcFaxFile(const QString& path, const DataSet& set);
// Merges the changes from lastRead to newSet into the file as it is now (mergeBooks, mine winning; a file
// that no longer exists is written from newSet), writes it atomically and gives its new content
// in result. A file that cannot be read or is damaged is left alone: ABIF_E_READ or
// ABIF_E_CORRUPT.
int32_t updatePcFaxFile(const QString& path, const DataSet& lastRead, const DataSet& newSet, DataSet& result);
