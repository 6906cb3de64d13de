#pragma once

#include "abxchg/BookChanges.h"
#include "abxchg/DataSet.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>

// The book as the device sends it, and its version.
struct VersionedBook
{
    QByteArray bytes;
    uint64_t version = 0;
};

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

    VersionedBook currentBook() const;

    // Applies the changes of an update; ABIF_OK, ABIF_E_FAX_DELAYED (held fax entries left as
    // they were, the rest applied), ABIF_E_CORRUPT, ABIF_E_BOOK_CHANGED (namedVersion is not the
    // book's: nothing applied) or ABIF_E_FAILED (file not written). *book receives the book the
    // request leaves: the new one, or on ABIF_E_BOOK_CHANGED the one that stays.
    uint32_t applyChanges(const BookChanges& changes, const std::optional<uint64_t>& namedVersion,
                          const std::set<quint16>& delayedFaxIds, VersionedBook* book);
    // Replaces the whole book (distribution); results as applyChanges.
    uint32_t replace(const DataSet& book, const std::optional<uint64_t>& namedVersion,
                     const std::set<quint16>& delayedFaxIds, VersionedBook* after);

private:
    // Holds back delayed fax entries, drops members of removed entries, writes and takes next,
    // unless namedVersion does not fit the book. *after receives the book then held.
    uint32_t commit(DataSet next, const std::optional<uint64_t>& namedVersion,
                    const std::set<quint16>& delayedFaxIds, VersionedBook* after);
    void take(const DataSet& book, const QByteArray& bytes);

    const QString m_statePath;
    mutable std::mutex m_lock;
    DataSet m_book;
    // The version is a digest of the encoded book: it needs no place in the state file and
    // survives a restart as the book does.
    VersionedBook m_current;
};
