#include "BookState.h"

#include "BookRules.h"

#include "abxchg/Container.h"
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
    return encodeContainer(book, ContainerContent::DevicePayload, printerRecordKinds());
}

// The device keeps its records in id order, whatever order they came in.
DataSet inIdOrder(const DataSet& book)
{
    DataSet ordered = book;
    for (const RecordKind kind : printerRecordKinds()) {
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
    book = inIdOrder(book);
    dropMissingMembers(book);
    const QByteArray bytes = encoded(book);
    if (!m_statePath.isEmpty() && saveWholeFile(m_statePath, bytes, true) != ABIF_OK) {
        *error = QStringLiteral("cannot write %1").arg(m_statePath);
        return false;
    }
    m_book = book;
    m_encoded = bytes;
    return true;
}

QByteArray BookState::encodedBook() const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_encoded;
}

uint32_t BookState::applyChanges(const BookChanges& changes, const std::set<quint16>& delayedFaxIds,
                                 QByteArray* book)
{
    if (checkDeviceRecords(changes.records) != ABIF_OK || !followsFieldRules(changes.records))
        return ABIF_E_CORRUPT;
    const std::lock_guard<std::mutex> guard(m_lock);
    const uint32_t result = commit(::applyChanges(m_book, changes), delayedFaxIds);
    if (result == ABIF_OK || result == ABIF_E_FAX_DELAYED)
        *book = m_encoded;
    return result;
}

uint32_t BookState::replace(const DataSet& book, const std::set<quint16>& delayedFaxIds)
{
    if (checkDeviceRecords(book) != ABIF_OK || !followsFieldRules(book))
        return ABIF_E_CORRUPT;
    const std::lock_guard<std::mutex> guard(m_lock);
    DataSet next = m_book;
    for (const RecordKind kind : printerRecordKinds())
        next.setBytes(kind, book.bytes(kind));
    return commit(next, delayedFaxIds);
}

uint32_t BookState::commit(DataSet next, const std::set<quint16>& delayedFaxIds)
{
    const bool held = holdDelayedFaxEntries(m_book, next, delayedFaxIds);
    next = inIdOrder(next);
    dropMissingMembers(next);
    const QByteArray bytes = encoded(next);
    if (!m_statePath.isEmpty() && saveWholeFile(m_statePath, bytes, true) != ABIF_OK)
        return ABIF_E_FAILED;
    m_book = next;
    m_encoded = bytes;
    return held ? ABIF_E_FAX_DELAYED : ABIF_OK;
}
