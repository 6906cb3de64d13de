#pragma once

#include <QByteArray>
#include <QString>

struct Book;

// The book as JSON (docs/abectl-json.md): one member per kind the book holds, named by kindKey(),
// each an array of records by id; the subject and body an object. Keys are sorted, so that the
// same book always gives the same bytes.
QByteArray bookToJson(const Book& book);
// False, with the reason in *error, for a text that is not such a book.
bool bookFromJson(const QByteArray& json, Book& book, QString* error);
