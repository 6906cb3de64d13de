#include "abxchg/PcFaxFile.h"

#include "abxchg/ContainerFile.h"
#include "abxchg/PcFaxMerge.h"
#include "abxchg/abxchgif.h"

#include <QFileInfo>

namespace
{
const QList<RecordKind> kPcFaxKinds = {RecordKind::MyFax, RecordKind::MyFaxGroup};
} // namespace

int32_t readPcFaxFile(const QString& path, DataSet& set)
{
    return readContainerFile(path, ContainerContent::PcFaxBook, set);
}

int32_t writePcFaxFile(const QString& path, const DataSet& set)
{
    return writeContainerFile(path, set, ContainerContent::PcFaxBook, kPcFaxKinds, false);
}

int32_t updatePcFaxFile(const QString& path, const DataSet& lastRead, const DataSet& newSet, DataSet& result)
{
    // A file removed since it was read is written anew from what the user sees; merging with an
    // empty book would empty it.
    DataSet merged = newSet;
    if (QFileInfo::exists(path)) {
        DataSet onDisk;
        const int32_t readResult = readPcFaxFile(path, onDisk);
        if (readResult != ABIF_OK)
            return readResult;
        merged = mergePcFaxBooks(lastRead, newSet, onDisk);
    }
    const int32_t writeResult = writePcFaxFile(path, merged);
    if (writeResult != ABIF_OK)
        return writeResult;
    for (const RecordKind kind : kAllRecordKinds)
        result.setBytes(kind,
                        contentHolds(ContainerContent::PcFaxBook, kind) ? merged.bytes(kind) : QByteArray());
    return ABIF_OK;
}
