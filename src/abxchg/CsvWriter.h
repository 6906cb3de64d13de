#pragma once

#include "abxchg/DataSet.h"

#include <QByteArray>

// The CSV export of one kind of entries (ABIF_EXPORT_ value): UTF-8 with a byte order mark (so
// that spreadsheets take it as UTF-8), a header row of our column titles, CRLF line ends and every
// field quoted (RFC 4180), in the set's record order. ABIF_OK; ABIF_E_INVALID_ARGUMENT for another
// kind; ABIF_E_CORRUPT when a record's text has no terminator.
int32_t writeCsvExport(const DataSet& set, uint32_t kind, QByteArray& out);
