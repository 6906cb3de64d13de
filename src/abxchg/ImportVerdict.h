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
// what can be mended mended and flagged in changes, so that every text of a stored row fits its
// field. Names are one line, cut to the name field; the printer's books take them in printable
// ASCII (transliterated where the file has other letters), the PC Fax book with the characters the
// file gives. A row without a name takes one from its given and family names, its company or its
// e-mail address. The book's room is the caller's to judge (ABIF_SKIP_BOOK_FULL).
ImportVerdict judgeImportRow(const ImportRow& row, uint32_t target, const QString& internationalPrefix);
