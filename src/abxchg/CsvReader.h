#pragma once

#include "abxchg/ImportRow.h"

#include <QByteArrayView>
#include <QStringList>
#include <QStringView>

#include <functional>

// CSV as RFC 4180 writes it (quoted fields with doubled quotes and line breaks, CRLF or LF), read
// leniently: a comma, semicolon or tab as separator (whichever the header row uses), a stray
// quote inside an unquoted field taken as a character. Each record carries whether it ended
// inside an open quote, which only the last record of a file can.
struct CsvRecord
{
    QStringList fields;
    bool unterminated = false;
};

// Hands the records of the text to onRecord, in order, until it answers false.
void parseCsv(QStringView text, const std::function<bool(const CsvRecord&)>& onRecord);

// The contacts of an address book CSV: a header row names the columns (our own export's titles
// and those of the common address book exports, matched without regard to case, blanks and
// punctuation), every further non-empty record is one contact, handed to onRow as it is read.
// ABIF_OK, or ABIF_E_CORRUPT, before any row, when the header names no name, fax, phone or e-mail
// column.
int32_t readCsvRows(QByteArrayView bytes, const ImportRowSink& onRow);
