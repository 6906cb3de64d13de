#pragma once

#include "abxchg/ImportRow.h"

#include <QChar>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

// CSV as RFC 4180 writes it (quoted fields with doubled quotes and line breaks, CRLF, LF or CR),
// read leniently: a stray quote inside an unquoted field is taken as a character. Each record
// carries the line it begins on and whether it ended inside an open quote, which only the last
// record of a file can.
struct CsvRecord
{
    QStringList fields;
    int line = 1;
    bool unterminated = false;
};

// Hands the records of the text, separated by delimiter, to onRecord, in order, until it answers
// false.
void parseCsv(QStringView text, QChar delimiter, const std::function<bool(const CsvRecord&)>& onRecord);

// Where an address book CSV's header is and what its columns hold, as found in its first records.
struct CsvHeader
{
    QChar delimiter;
    int record = -1; // from 0; -1 when the file starts with data
    int knownTitles = 0;
    QStringList titles;
    std::vector<uint32_t> fields; // ABIF_FIELD_ of each title
};

// Finds the header among the first records: after any comment lines ('#', '//' or ';') and title
// lines, the record that names the most known column titles. With no such record, the first
// record that is not a comment is the header unless it looks like a contact (an e-mail address
// or a phone number in it); the columns then feed nothing until the user maps them. Without a
// delimiter given, the comma, semicolon or tab that makes the best header is taken.
CsvHeader detectCsvHeader(QStringView text, QChar delimiter = QChar());

// The contacts of an address book CSV: every non-empty record after the header record, each
// column feeding its field (ABIF_FIELD_; a phone type column says what the next phone number
// column holds), handed to onRow as it is read.
void readCsvRows(QStringView text, QChar delimiter, int headerRecord, const std::vector<uint32_t>& fields,
                 const ImportRowSink& onRow);
