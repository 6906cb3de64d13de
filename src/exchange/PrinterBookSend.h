#pragma once

#include "exchange/BookDifference.h"
#include "exchange/DeviceWriteJournal.h"
#include "exchange/ExchangeResult.h"
#include "exchange/LibrarySet.h"
#include "model/AdrData.h"

#include <QMap>
#include <QString>

#include <memory>

class CAdrData;

// What one device of a distribution answered, and what the write left behind.
struct DeviceWriteOutcome
{
    quint32 result = ABIF_E_FAILED; // the library's result
    ResultCode code = ResultCode::WriteFailed;
    QString snapshot;                 // the device's book before the write; empty when none was kept
    QMap<QString, KindCounts> counts; // what changed on the device (what was to change, on failure)
};

// The printer address book as distribution sends it: converted for the interface library once,
// then written to one device after another, from as many threads at once as the caller likes.
// Each device's book is read just before it is replaced, kept as a snapshot, and counted against
// the book sent; the journal records every device's write.
class PrinterBookSend
{
public:
    // books: the state to send; null when the history holds none, and every send then fails.
    // namedPort: the network port the devices are reached at, when the journal is to name each
    // device with it; 0: by its address alone.
    PrinterBookSend(const CAdrData* books, DeviceWriteJournal journal, quint16 namedPort = 0);
    ~PrinterBookSend();
    PrinterBookSend(const PrinterBookSend&) = delete;
    PrinterBookSend& operator=(const PrinterBookSend&) = delete;

    // Replaces the whole book of the device at address (an IPv6 address in brackets).
    // password: the panel lock password 0-9999, or -1 for none. A device whose book cannot be
    // read or kept is not written.
    DeviceWriteOutcome sendTo(const QString& address, int password) const;

    // The printer kinds of the book sent (empty when there is none), to compare devices with.
    const CAdrData& book() const { return *m_books; }

private:
    DeviceWriteOutcome replaceBook(const QString& address, int password, const QString& device) const;

    LibrarySet m_set;
    std::unique_ptr<CAdrData> m_books;
    bool m_ready = false;
    DeviceWriteJournal m_journal;
    quint16 m_namedPort;
};
