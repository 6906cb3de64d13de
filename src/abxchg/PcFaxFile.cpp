#include "abxchg/PcFaxFile.h"

#include "abxchg/BookMerge.h"
#include "abxchg/ContainerFile.h"
#include "abxchg/FileIo.h"
#include "abxchg/FileLock.h"
#include "abxchg/abxchgif.h"

#include <QFileInfo>

namespace
{
const QList<RecordKind> kPcFaxKinds = {RecordKind::MyFax, RecordKind::MyFaxGroup};

// Long enough for any other program's save of a full book (milliseconds), short enough that a
// program that hangs while holding the lock costs the user a moment, not his work.
constexpr std::chrono::seconds kLockWait{3};

int32_t writeLocked(const FileLock& lock, const DataSet& set)
{
    return saveLockedFile(lock, [&](QIODevice& out) {
        return writeContainer(out, set, ContainerContent::PcFaxBook, kPcFaxKinds);
    });
}
} // namespace

int32_t readPcFaxFile(const QString& path, DataSet& set)
{
    return readContainerFile(path, ContainerContent::PcFaxBook, set);
}

int32_t writePcFaxFile(const QString& path, const DataSet& set)
{
    const FileLock lock(path, kLockWait);
    return writeLocked(lock, set);
}

int32_t updatePcFaxFile(const QString& path, const DataSet& lastRead, const DataSet& newSet, DataSet& result)
{
    // Held from the read to the rename: another program's save either lies wholly before ours,
    // and the merge sees it, or wholly after, and its merge sees ours.
    const FileLock lock(path, kLockWait);
    if (!lock.isHeld())
        return ABIF_E_WRITE;
    // A file removed since it was read is written anew from what the user sees; merging with an
    // empty book would empty it.
    DataSet merged = newSet;
    if (QFileInfo::exists(lock.file())) {
        DataSet onDisk;
        const int32_t readResult = readPcFaxFile(lock.file(), onDisk);
        if (readResult != ABIF_OK)
            return readResult;
        merged = mergeBooks(lastRead, newSet, onDisk, MergeConflicts::MineWin);
    }
    const int32_t writeResult = writeLocked(lock, merged);
    if (writeResult != ABIF_OK)
        return writeResult;
    for (const RecordKind kind : kAllRecordKinds)
        result.setBytes(kind,
                        contentHolds(ContainerContent::PcFaxBook, kind) ? merged.bytes(kind) : QByteArray());
    return ABIF_OK;
}
