#pragma once

#include "abxchg/ImportRow.h"

#include <QChar>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

// Far above any real export's columns and fields; a damaged file beyond them is refused at the
// record that exceeds them instead of filling the memory with millions of empty fields.
constexpr int kCsvMaxColumns = 4096;
constexpr qsizetype kCsvMaxFieldChars = 1024 * 1024;

// CSV as RFC 4180 writes it (quoted fields with doubled quotes and line breaks, CRLF, LF or CR),
// read leniently: a stray quote inside an unquoted field is taken as a character. Each record
// carries the line it begins on and whether it ended inside an open quote, which only the last
// record of a file can, or went beyond the bounds above (oversized: its fields are those read
// before, and it is the last record handed on).
struct CsvRecord
{
    QStringList fields;
    int line = 1;
    bool unterminated = false;
    bool oversized = false;
};

// How records split into fields: at the delimiter or, in files pieced together by hand
// (commaWhereNoTab), at tabs in the lines that have one and at commas in the others.
struct CsvSplit
{
    QChar delimiter = QLatin1Char(',');
    bool commaWhereNoTab = false;
};

// Hands the records of the text, split as given, to onRecord, in order, until it answers false.
void parseCsv(QStringView text, const CsvSplit& split, const std::function<bool(const CsvRecord&)>& onRecord);

// Where an address book CSV's header is and what its columns hold, as found in its first records.
struct CsvHeader
{
    CsvSplit split;
    int record = -1; // from 0; -1 when the file starts with data
    int knownTitles = 0;
    bool fieldsFromContent = false; // no title was known: the columns' values told their fields
    QStringList titles;
    std::vector<uint32_t> fields; // ABIF_FIELD_ of each title
};

// Finds the header among the first records: after any comment lines ('#', '//' or ';'), banners
// and title lines, the record that names the most known column titles (a record holding an
// e-mail address or a phone number is a contact, never the header). With no such record, the
// first record that is not a comment is the header unless it looks like a contact; the columns'
// fields are then told by their content where it tells them (csvFieldsByContent), else they feed
// nothing until the user maps them. Without a delimiter given, the comma, semicolon or tab that
// makes the best header is taken, and a file without a header whose lines are split by tabs in
// some and by commas in others is read so.
CsvHeader detectCsvHeader(QStringView text, QChar delimiter = QChar());

// The contacts of an address book CSV: every non-empty record after the header record, each
// column feeding its field (ABIF_FIELD_; a phone type column says what the next phone number
// column holds), handed to onRow as it is read. A contact's e-mail addresses are tried in the
// order of their columns' emailRanks (lower first; column order without ranks); an address cell
// that holds a list of recipients makes one contact per address. A record beyond the bounds is a
// damaged row, and the last.
void readCsvRows(QStringView text, const CsvSplit& split, int headerRecord,
                 const std::vector<uint32_t>& fields, const std::vector<int>& emailRanks,
                 const ImportRowSink& onRow);
