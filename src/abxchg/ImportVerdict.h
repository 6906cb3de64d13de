#pragma once

#include "abxchg/ImportRow.h"
#include "abxchg/abxchgif.h"

#include <QString>

// What an import stores for one row in one address book, or why it stores nothing.
struct ImportVerdict
{
    uint32_t skipReason = ABIF_SKIP_NONE; // ABIF_SKIP_
    uint32_t changes = 0;                 // ABIF_CHANGED_ bits
    QString name;
    QString number;   // the fax books'
    QString email;    // the e-mail book's
    QString company;  // the PC Fax book's
    QString note;     // the PC Fax book's
    int commMode = 0; // the PC Fax book's
};

// Judges a row for the target book (ABIF_IMPORT_): the field rules of the book's editors, with
// what can be mended mended and flagged in changes. The book's room is the caller's to judge
// (ABIF_SKIP_BOOK_FULL).
ImportVerdict judgeImportRow(const ImportRow& row, uint32_t target, const QString& internationalPrefix);
