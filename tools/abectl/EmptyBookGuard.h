#pragma once

#include <QString>

class QCommandLineParser;
struct Book;

// A book without a single entry or group would empty every device it is written to: the
// commands that write one refuse it unless --allow-empty says that is what is meant.
void addAllowEmptyOption(QCommandLineParser& parser);

// True, with the reason printed, when the book holds no entry or group and --allow-empty was not
// given. A write keeps the kinds a book leaves out, so there the book must give entry kinds to
// empty anything; a distribution replaces the whole book whatever kinds it gives.
bool refusesEmptyBook(const QCommandLineParser& parser, const Book& book, const QString& bookFile,
                      bool replacesWholeBook);
