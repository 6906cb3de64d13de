#pragma once

#include "abxchg/Container.h"

#include <QString>

// Containers as files: the PC Fax address book and the printer backup.

// Reads the container file into set (untouched on failure). ABIF_OK; ABIF_E_READ when the file
// cannot be opened or read; ABIF_E_CORRUPT when it is damaged, of another content, or larger
// than any container of ours (16 MiB; a full PC Fax book is about 540 KB).
int32_t readContainerFile(const QString& path, ContainerContent content, DataSet& set);
// Writes the set's records of the kinds as a container file, atomically. ABIF_OK or ABIF_E_WRITE.
int32_t writeContainerFile(const QString& path, const DataSet& set, ContainerContent content,
                           const QList<RecordKind>& kinds, bool ownerOnly);
