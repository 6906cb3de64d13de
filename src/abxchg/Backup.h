#pragma once

#include "abxchg/DataSet.h"

#include <QList>
#include <QString>

// The printer address book backup (.abk): a container of the printer kinds. It may hold the
// login passwords of server entries, so it is always written readable by its owner only.

// The record kinds a backup kinds argument (ABIF_BACKUP_ values) names; empty when it names none.
QList<RecordKind> backupKinds(uint32_t kinds);
// ABIF_OK or ABIF_E_WRITE.
int32_t writeBackup(const QString& path, const DataSet& set, const QList<RecordKind>& kinds);
// Replaces the given kinds of the set by the file's; the set is untouched on failure. ABIF_OK,
// ABIF_E_READ or ABIF_E_CORRUPT.
int32_t readBackup(const QString& path, const QList<RecordKind>& kinds, DataSet& set);
