#include "abxchg/FileLock.h"

#include "abxchg/CompanionFile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
// Polled rather than blocked on: flock has no time-out, and a thread blocked in it could not give
// up. The back-off keeps a long wait from spinning while a short one still ends soon after the
// other program's save.
constexpr std::chrono::milliseconds kFirstPause{1};
constexpr std::chrono::milliseconds kLongestPause{50};

int openLockFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Everyone who may write the book must be able to lock it, so the lock file gets the rights a
    // new file of the user gets; one readable only is still lockable.
    int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (descriptor < 0 && errno == EACCES)
        descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    return descriptor;
}

QString linkedFile(const QString& file)
{
    const QFileInfo info(file);
    return info.isSymLink() ? info.symLinkTarget() : file;
}

bool tryLock(int descriptor)
{
    int result = 0;
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}
} // namespace

FileLock::FileLock(const QString& file, std::chrono::milliseconds wait)
    : m_file(linkedFile(file)), m_descriptor(file.isEmpty() ? -1 : openLockFile(lockFileOf(m_file)))
{
    if (m_descriptor < 0)
        return;
    const QDeadlineTimer deadline(wait);
    std::chrono::milliseconds pause = kFirstPause;
    while (!(m_held = tryLock(m_descriptor)) && errno == EWOULDBLOCK && !deadline.hasExpired()) {
        std::this_thread::sleep_for(
            std::min<std::chrono::nanoseconds>(pause, deadline.remainingTimeAsDuration()));
        pause = std::min(pause * 2, kLongestPause);
    }
}

FileLock::~FileLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor); // releases the lock with the last descriptor of the open file
}

QString FileLock::lockFileOf(const QString& file)
{
    return companionFileOf(file, QStringLiteral(".lock"));
}
