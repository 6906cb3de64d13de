#pragma once

#include "abxchg/ImportRow.h"

#include <QByteArray>
#include <QByteArrayView>

// The contacts of an LDIF file (RFC 2849) as the mail programs export their address books: one
// entry per record, records apart by blank lines, a line that begins with a blank continuing the
// one before, "attr:: " values in base64, comments, and the version line. Values given by URL
// ("attr:< ") and change records are passed over. Attribute names match without regard to case
// or options (";lang-de"): cn or displayName for the name, givenName, sn or surname, mail,
// facsimileTelephoneNumber or fax, telephoneNumber, homePhone or mobile, o or company, description
// or note. Values are read in the given encoding (UTF-8, as the format has it, unless the user
// chose another). A record whose base64 cannot be decoded is a damaged row; one cut off by the end
// of the file is still a row. Time and memory grow linearly with the file. ABIF_OK, or
// ABIF_E_CORRUPT when the file does not begin as LDIF does (then no row was handed on).
int32_t readLdifRows(QByteArrayView bytes, const QByteArray& encoding, const ImportRowSink& onRow);

// Whether the bytes look like LDIF: the first line that is not blank or a comment (after any byte
// order mark) is a "dn:" or "version:" line.
bool looksLikeLdif(QByteArrayView bytes);
