#pragma once

#include "abxchg/ImportRow.h"
#include "abxchg/LatinAscii.h"
#include "abxchg/abxchgif.h"

#include <QString>

// How the rows of an import are judged, the same for every row of it.
struct ImportRules
{
    uint32_t target = ABIF_IMPORT_PCFAX; // ABIF_IMPORT_
    QString internationalPrefix;         // dialled in place of a number's leading "+"
    UmlautSpelling umlauts = UmlautSpelling::Plain;
};

class ImportVerdict;

// Judges a row for the rules' target book: the field rules of the book's editors, with what can be
// mended mended and flagged in changes, so that every text of a stored row fits its field. Names
// are one line, cut to the name field; the printer's books take them in printable ASCII
// (transliterated where the file has other letters, umlauts as the rules spell them), the PC Fax
// book with the characters the file gives. A row without a name takes one from its given and
// family names, its company or its e-mail address. The e-mail book takes the first of the row's
// addresses that is a whole address of the internet ("user@domain"): a file's mail column may hold
// anything, and a bare user name, which the device's editor accepts from a person typing it, is
// never taken from a file. The book's room is the caller's to judge (markBookFull).
ImportVerdict judgeImportRow(const ImportRow& row, const ImportRules& rules);

// What an import stores for one row in one address book, or why it stores nothing. Only
// judgeImportRow makes one, so that whatever stores a record stores what a verdict shows.
class ImportVerdict
{
public:
    struct Fields
    {
        uint32_t target = ABIF_IMPORT_PCFAX;
        uint32_t skipReason = ABIF_SKIP_NONE; // ABIF_SKIP_
        uint32_t changes = 0;                 // ABIF_CHANGED_ bits
        QString name;
        QString number;       // the fax books'
        QString email;        // the e-mail book's
        int emailColumn = -1; // the CSV column of the address judged for the e-mail book
        QString company;      // the PC Fax book's
        QString note;         // the PC Fax book's
        int commMode = 0;     // the PC Fax book's
    };

    uint32_t target() const { return m_fields.target; }
    uint32_t skipReason() const { return m_fields.skipReason; }
    uint32_t changes() const { return m_fields.changes; }
    const QString& name() const { return m_fields.name; }
    const QString& number() const { return m_fields.number; }
    const QString& email() const { return m_fields.email; }
    int emailColumn() const { return m_fields.emailColumn; }
    const QString& company() const { return m_fields.company; }
    const QString& note() const { return m_fields.note; }
    int commMode() const { return m_fields.commMode; }

    // The book has no room left for a row it would store: it stores nothing after all.
    void markBookFull()
    {
        if (m_fields.skipReason == ABIF_SKIP_NONE)
            m_fields.skipReason = ABIF_SKIP_BOOK_FULL;
    }

private:
    explicit ImportVerdict(Fields fields) : m_fields(std::move(fields)) {}
    friend ImportVerdict judgeImportRow(const ImportRow& row, const ImportRules& rules);

    Fields m_fields;
};

// Whether the text is an address of the internet the e-mail book takes from a file: the book's
// address rule, with a local part, an "@" and a domain.
bool isImportableMailAddress(const QString& address);
