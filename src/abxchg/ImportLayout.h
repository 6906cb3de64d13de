#pragma once

#include "abxchg/ImportRow.h"
#include "abxchg/LatinAscii.h"
#include "abxchg/abxchgif.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <optional>
#include <vector>

// How an import file is read: its format, the character encoding of its text and, for CSV, the
// delimiter, where the header is and which field each column feeds.
struct ImportLayout
{
    uint32_t format = ABIF_FORMAT_CSV;
    // The encoding's name as QStringDecoder knows it ("UTF-8", "UTF-16LE", "windows-1252",
    // "GBK", "Big5", "windows-949", "Shift_JIS", ...).
    QByteArray encoding;
    bool encodingFromFile = false; // a byte order mark or the file's own declaration chose it
    // How names are written in ASCII for the printer's books: German spelling when the file's
    // names or the program's language are German, unless the user chose.
    UmlautSpelling umlauts = UmlautSpelling::Plain;
    // CSV only.
    QChar delimiter;
    bool commaWhereNoTab = false;       // tabs split the lines that have one, commas the others
    bool headerRecognised = false;      // the header's titles named the columns
    bool fieldsFromContent = false;     // no title was known: the columns' values told the fields
    int headerRecord = -1;              // the CSV record (from 0) that is the header; -1: none
    QStringList columnTitles;           // as the header gives them; "Column N" without a header
    std::vector<uint32_t> columnFields; // ABIF_FIELD_ of each column
    std::vector<int> emailRanks;        // the order e-mail columns are tried in (emailPreference)
};

// What the user chose over what the file suggests; an empty member keeps the detected choice.
struct ImportChoices
{
    QByteArray encoding;
    QChar delimiter;
    std::vector<uint32_t> columnFields;
    std::optional<UmlautSpelling> umlauts;
};

// Looks at the file: its format (vCard, LDIF, a list of recipients, else CSV); its encoding (see
// detectTextEncoding; LDIF is UTF-8 unless a byte order mark says otherwise); for CSV the
// delimiter, the header (after any comment, banner or title lines) and the field of each column,
// known by the titles of the common address book exports in their main languages, or else by the
// columns' content. Then applies the choices.
ImportLayout detectImportLayout(QByteArrayView bytes, const ImportChoices& choices, uint32_t languageId);

// Hands the contacts of the file, read as the layout says, to onRow until it answers false.
// ABIF_OK, or ABIF_E_CORRUPT when the file is not of the layout's format.
int32_t readImportRows(QByteArrayView bytes, const ImportLayout& layout, const ImportRowSink& onRow);

// Whether the layout names a column the import can take contacts from (a name, number or e-mail
// address); a layout without one needs the user to map the columns.
bool layoutHasContactColumns(const ImportLayout& layout);
