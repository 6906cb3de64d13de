#pragma once

#include "exchange/LibrarySet.h"

#include <QString>

class CAdrData;

// The printer address book as distribution sends it: converted for the interface library once,
// then written to one device after another, from as many threads at once as the caller likes.
class PrinterBookSend
{
public:
    // books: the state to send; null when the history holds none, and every send then fails.
    explicit PrinterBookSend(const CAdrData* books);
    PrinterBookSend(const PrinterBookSend&) = delete;
    PrinterBookSend& operator=(const PrinterBookSend&) = delete;

    // Replaces the whole book of the device at address (an IPv6 address in brackets) and gives
    // the library's result for it. password: the panel lock password 0-9999, or -1 for none.
    quint32 sendTo(const QString& address, int password) const;

private:
    LibrarySet m_set;
    bool m_ready = false;
};
