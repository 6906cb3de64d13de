/*
 * Ties the container reader and writer to files. Reading opens the file unbuffered, refuses sizes
 * above the cap, and tells a failing read apart from damaged content. Writing hands writeContainer
 * to saveFile.
 */
#include "abxchg/ContainerFile.h"

#include "abxchg/FileIo.h"
#include "abxchg/abxchgif.h"

#include <QFile>

namespace
{
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
} // namespace

int32_t readContainerFile(const QString& path, ContainerContent content, DataSet& set)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return ABIF_E_READ;
    // Devices without a size (a pipe, /dev/zero) are no containers either.
    if (file.size() > kMaxFileSize || file.isSequential())
        return ABIF_E_CORRUPT;
    const int32_t result = readContainer(file, content, set);
    // A failed read becomes ABIF_E_READ only when the file itself recorded an error; otherwise
    // readContainer's own code stands.
    return result != ABIF_OK && file.error() != QFileDevice::NoError ? ABIF_E_READ : result;
}

int32_t writeContainerFile(const QString& path, const DataSet& set, ContainerContent content,
                           const QList<RecordKind>& kinds, bool ownerOnly)
{
    return saveFile(
        path, [&](QIODevice& out) { return writeContainer(out, set, content, kinds); }, ownerOnly);
}
