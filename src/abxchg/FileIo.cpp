#include "abxchg/FileIo.h"

#include "abxchg/CompanionFile.h"
#include "abxchg/FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool textArgument(const AbifChar* text, QString& out)
{
    if (!text)
        return false;
    for (int length = 0; length < ABIF_TEXT_BUFFER_CHARS; ++length) {
        if (text[length] == 0) {
            out = QString::fromUtf16(text, length);
            return true;
        }
    }
    return false;
}

bool copyToTextBuffer(const QString& text, AbifChar* buffer)
{
    if (!buffer || text.size() >= ABIF_TEXT_BUFFER_CHARS)
        return false;
    for (int i = 0; i < text.size(); ++i)
        buffer[i] = text.at(i).unicode();
    buffer[text.size()] = 0;
    return true;
}

int32_t readWholeFile(const QString& path, qint64 maxSize, QByteArray& out)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return ABIF_E_READ;
    if (file.size() > maxSize)
        return ABIF_E_CORRUPT;
    // The buffer starts one byte larger than the file says it is and grows in slices up to one
    // byte past the limit: a device or pipe that reports no size, or a file that grows while it
    // is read, can never make this take more memory than the limit.
    constexpr qint64 kSlice = 256 * 1024;
    QByteArray content(file.size() + 1, Qt::Uninitialized);
    qint64 used = 0;
    qint64 got = 0;
    while ((got = file.read(content.data() + used, content.size() - used)) > 0) {
        used += got;
        if (used == content.size() && content.size() <= maxSize)
            content.resize(qMin(content.size() + kSlice, maxSize + 1));
        else if (used == content.size())
            break;
    }
    if (got < 0)
        return ABIF_E_READ;
    content.resize(used);
    if (content.size() > maxSize)
        return ABIF_E_CORRUPT;
    out = std::move(content);
    return ABIF_OK;
}

int32_t saveFile(const QString& path, const std::function<bool(QIODevice&)>& write, bool ownerOnly)
{
    if (path.isEmpty() || (ownerOnly && !isOwnFileOrMissing(path)))
        return ABIF_E_WRITE;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ABIF_E_WRITE;
    // Set on the temporary file before a byte is written, so the content is never readable by
    // others, not even for a moment.
    if (ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return ABIF_E_WRITE;
    }
    if (!write(file)) {
        file.cancelWriting();
        return ABIF_E_WRITE;
    }
    return file.commit() ? ABIF_OK : ABIF_E_WRITE;
}

int32_t saveWholeFile(const QString& path, const QByteArray& content, bool ownerOnly)
{
    return saveFile(
        path, [&content](QIODevice& out) { return out.write(content) == content.size(); }, ownerOnly);
}

namespace
{
constexpr mode_t kOwnerOnlyFile = 0600;

bool isOwnRegularFile(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && status.st_nlink == 1;
}
} // namespace

bool isOwnFolder(const QString& folder)
{
    struct stat status = {};
    return !folder.isEmpty() && ::lstat(QFile::encodeName(folder).constData(), &status) == 0
           && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
}

bool makeOwnFolder(const QString& folder)
{
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return isOwnFolder(folder);
}

bool isOwnFileOrMissing(const QString& path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT;
    return isOwnRegularFile(status);
}

int openOwnFileForAppend(const QString& path)
{
    const QFileInfo info(path);
    // The folder is opened once without following a link and the file is opened in it, so that
    // neither can be swapped for a link between the checks and the write.
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return -1;
    struct stat status = {};
    int fd = -1;
    if (::fstat(folder, &status) == 0 && status.st_uid == ::geteuid()) {
        // O_NONBLOCK: a FIFO planted at the name must not hang the program; it is refused below.
        fd = ::openat(folder, QFile::encodeName(info.fileName()).constData(),
                      O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kOwnerOnlyFile);
    }
    ::close(folder);
    if (fd >= 0 && (::fstat(fd, &status) != 0 || !isOwnRegularFile(status))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

namespace
{
// Where saveLockedFile writes before its rename.
QString temporaryFileOf(const QString& file)
{
    return companionFileOf(file, QStringLiteral(".saving"));
}

// Writes the temporary file completely, with the rights the file is to have, set before its first
// byte. Like QSaveFile, which every other writer uses, it leaves the flush to disk to the system:
// waiting for it took four times as long as the whole save.
bool writeTemporary(const QString& temporary, const QFileInfo& target,
                    const std::function<bool(QIODevice&)>& write)
{
    // A link planted at the temporary's name is removed, not followed; the new file is created
    // exclusively.
    QFile::remove(temporary);
    QFile file(temporary);
    const bool existing = target.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   existing
                       ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                       : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                             | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther))
        return false;
    return (!existing || file.setPermissions(target.permissions())) && write(file) && file.flush();
}
} // namespace

int32_t saveLockedFile(const FileLock& lock, const std::function<bool(QIODevice&)>& write)
{
    if (!lock.isHeld())
        return ABIF_E_WRITE;
    const QFileInfo target(lock.file());
    // As QSaveFile does: a file the user may not write is not replaced behind his back.
    if (target.exists() && !target.isWritable())
        return ABIF_E_WRITE;
    const QString temporary = temporaryFileOf(lock.file());
    if (!writeTemporary(temporary, target, write)
        || std::rename(QFile::encodeName(temporary).constData(),
                       QFile::encodeName(target.filePath()).constData())
               != 0) {
        QFile::remove(temporary);
        return ABIF_E_WRITE;
    }
    return ABIF_OK;
}
