#pragma once

#include "abxchg/DataSet.h"
#include "abxchg/ImportRow.h"
#include "abxchg/abxchgif.h"

// Turns imported contacts into records of one address book (ABIF_IMPORT_ target) and appends
// them to the set, at most as many as the set's limit for that kind. A contact is usable when it
// has a name and the book's address (fax number, or a phone number when it has no fax number, for
// the fax books; e-mail address for the e-mail book) and every text fits its record field.
// Blanks, brackets, dots and slashes are taken out of numbers; a number with other characters
// than digits and * # : = - is not usable (the device dials nothing else). The report counts what
// happened to every row. Records are numbered from 1 in file order; the program gives them their
// final ids.
void appendImportRecords(const ImportRows& rows, uint32_t target, DataSet& set, AbifImportReport& report);
