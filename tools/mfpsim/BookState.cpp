/*
 * Holds the device's book, its encoded bytes and their version under one mutex, and writes the
 * state file. start and commit follow the same path: order records by id, drop dangling group
 * members, encode, save, and only then take the result. A refused or unsaved book therefore leaves
 * m_book and m_current untouched. applyChanges and replace check the incoming records before
 * taking the lock, then hand the full next book to commit, which first compares the named version
 * with the current one.
 */
#include "BookState.h"

#include "BookRules.h"

#include "abxchg/Container.h"
#include "abxchg/DeviceProtocol.h"
#include "abxchg/DeviceRules.h"
#include "abxchg/FileIo.h"
#include "abxchg/RecordsById.h"
#include "abxchg/abxchgif.h"

#include <QFileInfo>

namespace
{
constexpr qint64 kMaxStateFileSize = 4 * 1024 * 1024;

QByteArray encoded(const DataSet& book)
{
    // The same bytes are saved to the file and turned into the version by take.
    return encodeContainer(book, ContainerContent::DevicePayload, printerRecordKinds());
}

// The device keeps its records in id order, whatever order they came in.
DataSet inIdOrder(const DataSet& book)
{
    DataSet ordered = book;
    for (const RecordKind kind : printerRecordKinds()) {
        // Kinds of a single record have no order to fix and are copied as they are.
        if (!isSingleRecordKind(kind))
            ordered.setBytes(kind, concatenated(recordsById(book, kind)));
    }
    return ordered;
}
} // namespace

bool BookState::start(const DataSet* initial, QString* error)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    DataSet book;
    if (initial) {
        book = *initial;
    } else if (!m_statePath.isEmpty() && QFileInfo::exists(m_statePath)) {
        QByteArray bytes;
        if (readWholeFile(m_statePath, kMaxStateFileSize, bytes) != ABIF_OK
            || decodeContainer(bytes, ContainerContent::DevicePayload, book) != ABIF_OK
            || checkDeviceRecords(book) != ABIF_OK) {
            *error = QStringLiteral("%1 is not a readable address book state").arg(m_statePath);
            return false;
        }
    }
    // A loaded or initial book is normalised as every commit is, so the file and version hold the
    // book in the form the device keeps.
    book = inIdOrder(book);
    dropMissingMembers(book);
    const QByteArray bytes = encoded(book);
    if (!m_statePath.isEmpty() && saveWholeFile(m_statePath, bytes, true) != ABIF_OK) {
        *error = QStringLiteral("cannot write %1").arg(m_statePath);
        return false;
    }
    take(book, bytes);
    return true;
}

VersionedBook BookState::currentBook() const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_current;
}

uint32_t BookState::applyChanges(const BookChanges& changes, const std::optional<uint64_t>& namedVersion,
                                 const std::set<quint16>& delayedFaxIds, VersionedBook* book)
{
    // Only the incoming records are checked; the result of applying them to the held book is not
    // checked again.
    if (checkDeviceRecords(changes.records) != ABIF_OK || !followsFieldRules(changes.records))
        return ABIF_E_CORRUPT;
    const std::lock_guard<std::mutex> guard(m_lock);
    // The leading :: calls the free applyChanges on the held book, not this member.
    return commit(::applyChanges(m_book, changes), namedVersion, delayedFaxIds, book);
}

uint32_t BookState::replace(const DataSet& book, const std::optional<uint64_t>& namedVersion,
                            const std::set<quint16>& delayedFaxIds, VersionedBook* after)
{
    if (checkDeviceRecords(book) != ABIF_OK || !followsFieldRules(book))
        return ABIF_E_CORRUPT;
    const std::lock_guard<std::mutex> guard(m_lock);
    DataSet next = m_book;
    // Kinds outside printerRecordKinds keep what the held book has.
    for (const RecordKind kind : printerRecordKinds())
        next.setBytes(kind, book.bytes(kind));
    return commit(next, namedVersion, delayedFaxIds, after);
}

uint32_t BookState::commit(DataSet next, const std::optional<uint64_t>& namedVersion,
                           const std::set<quint16>& delayedFaxIds, VersionedBook* after)
{
    *after = m_current;
    if (!DeviceProtocol::changeFitsBook(namedVersion, m_current.version))
        return ABIF_E_BOOK_CHANGED;
    // Compared against the held book before ordering, so delayed entries are judged against what
    // the device holds now.
    const bool held = holdDelayedFaxEntries(m_book, next, delayedFaxIds);
    next = inIdOrder(next);
    dropMissingMembers(next);
    const QByteArray bytes = encoded(next);
    if (!m_statePath.isEmpty() && saveWholeFile(m_statePath, bytes, true) != ABIF_OK)
        return ABIF_E_FAILED;
    take(next, bytes);
    *after = m_current;
    // ABIF_E_FAX_DELAYED still means the rest was written and taken.
    return held ? ABIF_E_FAX_DELAYED : ABIF_OK;
}

void BookState::take(const DataSet& book, const QByteArray& bytes)
{
    m_book = book;
    m_current = {bytes, DeviceProtocol::bookVersion(bytes)};
}
