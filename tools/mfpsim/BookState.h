#pragma once

#include "abxchg/BookChanges.h"
#include "abxchg/DataSet.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <mutex>
#include <set>

// The device's address book and the file it lives in. Every change is checked whole, then
// written to the file, and only then made the current book: a change that is refused, or whose
// file cannot be written, leaves the book and the file as they were. Safe for concurrent requests.
class BookState
{
public:
    // statePath: the file holding the book between runs (written with mode 0600, as server
    // entries hold login passwords); empty keeps the book in memory only.
    explicit BookState(const QString& statePath) : m_statePath(statePath) {}

    // The book to start from: initial when given (and written to the file), else the file's
    // when it exists, else an empty book. False, with the reason in *error, for an unreadable or
    // damaged file.
    bool start(const DataSet* initial, QString* error);

    // The book as the device sends it.
    QByteArray encodedBook() const;

    // Applies the changes of an update; ABIF_OK, ABIF_E_FAX_DELAYED (held fax entries left as
    // they were, the rest applied), ABIF_E_CORRUPT or ABIF_E_FAILED (file not written). The new
    // book goes into *book on success.
    uint32_t applyChanges(const BookChanges& changes, const std::set<quint16>& delayedFaxIds,
                          QByteArray* book);
    // Replaces the whole book (distribution); results as applyChanges.
    uint32_t replace(const DataSet& book, const std::set<quint16>& delayedFaxIds);

private:
    // Holds back delayed fax entries, drops members of removed entries, writes and takes next.
    uint32_t commit(DataSet next, const std::set<quint16>& delayedFaxIds);

    const QString m_statePath;
    mutable std::mutex m_lock;
    DataSet m_book;
    QByteArray m_encoded;
};
