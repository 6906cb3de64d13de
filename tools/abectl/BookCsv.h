#pragma once

#include <QByteArray>
#include <QString>

struct Book;

// The book as one CSV table (RFC 4180, UTF-8): a header row, then one row per record with its
// kind (kindKey()) and id, and the fields of its kind in columns named as in the JSON book;
// members as "1,2,3". Kinds the book holds no record of leave no row, so the JSON book is the
// one to use where a kind given empty must stay distinct from a kind left out.
QByteArray bookToCsv(const Book& book);
// False, with the reason in *error, for a text that is not such a table.
bool bookFromCsv(const QByteArray& csv, Book& book, QString* error);
