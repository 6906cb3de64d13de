#pragma once

#include "model/AdrData.h"

#include <QList>
#include <QString>

#include <memory>

// The printer's kinds, and those of the PC Fax book.
constexpr quint16 kPrinterBookKinds =
    kKindFax | kKindFaxGroup | kKindMail | kKindMailGroup | kKindServer | kKindSubComm;
constexpr quint16 kPcFaxBookKinds = kKindPcFax | kKindPcFaxGroup;

// An address book as a command read it: the records, and which kinds the source gave (a kind it
// left out is not the same as a kind it gave empty).
struct Book
{
    std::unique_ptr<CAdrData> data = std::make_unique<CAdrData>();
    quint16 kinds = 0;
    // Server entries whose source gave no password: a device's password is not printed, so a book
    // read from one comes back without it, and writing it must not clear the device's.
    QList<quint16> serversWithoutPassword;

    // Takes the passwords of the servers without one from reference, where it holds that id.
    void keepPasswordsOf(const CAdrData& reference);
};
