#pragma once

#include <QString>

#include <chrono>

// An advisory lock on a file that several programs write, held from creation to destruction.
// It locks "<file>.lock" beside the file (flock; a shorter name where that one would be too long,
// see companionFileOf), never the file itself: the file is replaced by
// renames, so a lock on it would be lost with the inode it was taken on. The lock file is never
// removed: another program may be waiting on it, and removing it would let a third lock a new
// file of the same name while the second still holds the old one. The kernel releases the lock
// when its holder ends, also when it is killed, so no lock outlives a crashed program. A link is
// followed to the file it names, so that programs opening the file by either name take turns.
class FileLock
{
public:
    // Waits at most wait for the lock; isHeld() tells whether it was taken.
    FileLock(const QString& file, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isHeld() const { return m_held; }
    // The file the lock guards: the one given, or the file it links to.
    const QString& file() const { return m_file; }

    // Where the lock of the file is kept.
    static QString lockFileOf(const QString& file);

private:
    QString m_file;
    int m_descriptor = -1;
    bool m_held = false;
};
