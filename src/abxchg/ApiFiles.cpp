// The file calls of the C API: PC Fax file, backup, import and export.
#include "abxchg/Backup.h"
#include "abxchg/CsvWriter.h"
#include "abxchg/FileIo.h"
#include "abxchg/GuardedEntry.h"
#include "abxchg/HandleRegistry.h"
#include "abxchg/Import.h"
#include "abxchg/PcFaxFile.h"
#include "abxchg/abxchgif.h"

namespace
{
// Replaces every record of the set by those of content; the limits stay.
int32_t replaceRecords(AbifDataHandle handle, const DataSet& content)
{
    // Only the record bytes of each kind are replaced, so anything else the set holds, such as its
    // limits, is kept. The callers build the new content on a snapshot copy and write it back here
    // only after every step has succeeded.
    return HandleRegistry::write(handle, [&](DataSet& set) {
        for (const RecordKind kind : kAllRecordKinds)
            set.setBytes(kind, content.bytes(kind));
        return ABIF_OK;
    });
}

// The path argument and a copy of the set.
int32_t pathAndSet(const AbifChar* path, AbifDataHandle handle, QString& file, DataSet& current)
{
    // The path is checked before the handle, so a bad path reports ABIF_E_INVALID_ARGUMENT even
    // when the handle is unknown too.
    if (!textArgument(path, file))
        return ABIF_E_INVALID_ARGUMENT;
    // A copy is taken, so a failed read or write never changes the set behind the handle.
    return HandleRegistry::snapshot(handle, current) ? ABIF_OK : ABIF_E_INVALID_HANDLE;
}

// As pathAndSet, and the record kinds a backup or restore call names.
int32_t backupArguments(const AbifChar* path, AbifDataHandle handle, uint32_t kinds, QString& file,
                        QList<RecordKind>& named, DataSet& current)
{
    named = backupKinds(kinds);
    // A mask that names no kind, such as 0, is rejected before the path or the handle is checked.
    return named.isEmpty() ? ABIF_E_INVALID_ARGUMENT : pathAndSet(path, handle, file, current);
}
} // namespace

extern "C" {

int32_t AbifGADFile_Read(const AbifChar* path, AbifDataHandle set, uint32_t)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        QString file;
        DataSet current;
        // The file is read into the copy, and replaceRecords writes it back only when the read
        // succeeded. The unnamed last argument is never read.
        int32_t result = pathAndSet(path, set, file, current);
        if (result == ABIF_OK)
            result = readPcFaxFile(file, current);
        return result == ABIF_OK ? replaceRecords(set, current) : result;
    });
}

int32_t AbifGADFile_Write(const AbifChar* path, AbifDataHandle set, uint32_t)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        QString file;
        DataSet current;
        const int32_t result = pathAndSet(path, set, file, current);
        // Writing only reads the copy, so the handle's set is never changed.
        return result == ABIF_OK ? writePcFaxFile(file, current) : result;
    });
}

int32_t AbifGADFile_Update(const AbifChar* path, AbifDataHandle lastRead, AbifDataHandle newSet,
                           AbifDataHandle resultSet, uint32_t)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        QString file;
        if (!textArgument(path, file))
            return ABIF_E_INVALID_ARGUMENT;
        DataSet base;
        DataSet mine;
        DataSet result;
        // lastRead serves as the base, newSet as mine and resultSet as the third set; only
        // resultSet is written back.
        if (!HandleRegistry::snapshot(lastRead, base) || !HandleRegistry::snapshot(newSet, mine)
            || !HandleRegistry::snapshot(resultSet, result))
            return ABIF_E_INVALID_HANDLE;
        const int32_t updated = updatePcFaxFile(file, base, mine, result);
        return updated == ABIF_OK ? replaceRecords(resultSet, result) : updated;
    });
}

int32_t Abif_Import(void* owner, const AbifChar* fileName, uint32_t targets, AbifDataHandle set, uint32_t)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        QString proposed;
        // A null file name is allowed and leaves the proposed name empty; a name that is given
        // must still convert.
        if (fileName && !textArgument(fileName, proposed))
            return ABIF_E_INVALID_ARGUMENT;
        return runImport(owner, proposed, targets, set);
    });
}

int32_t Abif_Export(const AbifChar* path, uint32_t kind, AbifDataHandle set, uint32_t)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        QString file;
        DataSet current;
        QByteArray csv;
        // The whole CSV is built in memory first, so nothing is saved unless reading the set and
        // formatting both succeeded.
        int32_t result = pathAndSet(path, set, file, current);
        if (result == ABIF_OK)
            result = writeCsvExport(current, kind, csv);
        if (result != ABIF_OK)
            return result;
        return saveWholeFile(file, csv, false);
    });
}

int32_t Abif_PabBackup(const AbifChar* path, AbifDataHandle set, uint32_t kinds)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        QString file;
        QList<RecordKind> named;
        DataSet current;
        // The set is only read; writeBackup stores only the named kinds.
        const int32_t result = backupArguments(path, set, kinds, file, named, current);
        return result == ABIF_OK ? writeBackup(file, current, named) : result;
    });
}

int32_t Abif_PabRestore(const AbifChar* path, AbifDataHandle set, uint32_t kinds)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        QString file;
        QList<RecordKind> named;
        DataSet current;
        // readBackup changes only the named kinds of the copy, and only on success; the copy is
        // then written back whole.
        int32_t result = backupArguments(path, set, kinds, file, named, current);
        if (result == ABIF_OK)
            result = readBackup(file, named, current);
        return result == ABIF_OK ? replaceRecords(set, current) : result;
    });
}

} // extern "C"
