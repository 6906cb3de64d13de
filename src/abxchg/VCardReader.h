#pragma once

#include "abxchg/ImportRow.h"

#include <QByteArrayView>

// The contacts of a vCard file (versions 2.1, 3.0 and 4.0), the portable form of the Windows
// Address Book: FN for the name, N for the given and family names, TEL (TYPE=fax, or FAX in 2.1,
// for fax numbers), EMAIL, ORG and NOTE. Handles folded lines, 2.1's QUOTED-PRINTABLE and CHARSET,
// and the backslash escapes of 3.0 and 4.0; a value without a CHARSET is in the file's encoding.
// Each card is handed to onRow once it ends; a card cut off by the end of the file is a damaged
// row. Time and memory grow linearly with the file, however its lines are folded. ABIF_OK, or
// ABIF_E_CORRUPT when the file holds no card at all (then no row was handed on).
int32_t readVCardRows(QByteArrayView bytes, const QByteArray& encoding, const ImportRowSink& onRow);

// Whether the bytes look like a vCard file (its first line, after any byte order mark and
// blank lines, begins a card).
bool looksLikeVCard(QByteArrayView bytes);

// How many bytes this thread's vCard reads examined, all together, while looking for where values
// begin: the tests compare it across file sizes to show that folded lines are not rescanned.
qint64 vCardSeparatorBytesExamined();
