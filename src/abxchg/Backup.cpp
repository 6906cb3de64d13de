/*
 * Turns the backup kinds bit mask into record kinds and writes or reads a printer backup container
 * file for those kinds. Restoring reads the whole file into a separate set first, then copies only
 * the named kinds into the caller's set.
 */
#include "abxchg/Backup.h"

#include "abxchg/ContainerFile.h"
#include "abxchg/abxchgif.h"

QList<RecordKind> backupKinds(uint32_t kinds)
{
    QList<RecordKind> named;
    // Each flag names an entry kind together with its group kind, or both message kinds; a mask
    // with none of the flags gives an empty list.
    if (kinds & ABIF_BACKUP_FAX)
        named << RecordKind::Fax << RecordKind::FaxGroup;
    if (kinds & ABIF_BACKUP_EMAIL)
        named << RecordKind::EMail << RecordKind::EMailGroup;
    if (kinds & ABIF_BACKUP_SERVER)
        named << RecordKind::ServerAddress;
    if (kinds & ABIF_BACKUP_MESSAGE)
        named << RecordKind::EMailSubject << RecordKind::EMailBody;
    return named;
}

int32_t writeBackup(const QString& path, const DataSet& set, const QList<RecordKind>& kinds)
{
    return writeContainerFile(path, set, ContainerContent::PrinterBackup, kinds, true);
}

int32_t readBackup(const QString& path, const QList<RecordKind>& kinds, DataSet& set)
{
    DataSet restored;
    const int32_t result = readContainerFile(path, ContainerContent::PrinterBackup, restored);
    if (result != ABIF_OK)
        return result;
    // Only the named kinds are copied, so the caller's other kinds stay as they were and any other
    // kinds in the file are ignored.
    for (const RecordKind kind : kinds)
        set.setBytes(kind, restored.bytes(kind));
    return ABIF_OK;
}
