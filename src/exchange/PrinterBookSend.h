#pragma once

#include "exchange/LibrarySet.h"
#include "model/AdrData.h"

#include <QString>

#include <functional>

// The printer address book as distribution sends it: converted for the interface library once,
// then written to one device after another, from as many threads at once as the caller likes.
class PrinterBookSend
{
public:
    // Hears of every send with the device's address and library result, on the thread that
    // sent; it must be safe to call from several threads at once.
    using SendObserver = std::function<void(const QString& address, quint32 result)>;

    // books: the state to send; null when the history holds none, and every send then fails.
    explicit PrinterBookSend(const CAdrData* books, SendObserver observer = {});
    PrinterBookSend(const PrinterBookSend&) = delete;
    PrinterBookSend& operator=(const PrinterBookSend&) = delete;

    // Replaces the whole book of the device at address (an IPv6 address in brackets) and gives
    // the library's result for it. password: the panel lock password 0-9999, or -1 for none.
    quint32 sendTo(const QString& address, int password) const;

    // The printer kinds of the book sent (empty when there is none), to compare devices with.
    const CAdrData& book() const { return m_book; }

private:
    CAdrData m_book;
    LibrarySet m_set;
    bool m_ready = false;
    SendObserver m_observer;
};
