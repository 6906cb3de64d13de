#pragma once

#include <QString>

class CAdrData;

// Whether password is a panel lock password (0-9999) rather than "none" (-1).
inline bool isPanelPassword(int password)
{
    return password >= 0 && password <= 9999;
}

// Reads the whole printer book of the device at address (an IPv6 address in brackets) into
// books' printer kinds, without a connected device or a password prompt: for the many devices of
// a distribution, from any thread. password: the panel lock password 0-9999, or -1 for none.
// Answers the library's result; books is changed only on ABIF_OK.
quint32 readBookAt(const QString& address, int password, CAdrData& books);
