#pragma once

#include "exchange/ExchangeResult.h"

#include <QString>

class CAdrInputOutput;
class CommandLineExchangeUi;
struct Book;
struct DeviceChoice;

// The kinds of book file a command takes, told apart by their extensions.
enum class BookFileType { Json, Csv, PcFax, Backup, Unknown };

BookFileType bookFileTypeOf(const QString& path);

// Reads the book of a file: a JSON or CSV book, a PC Fax address book (.abd) or a backup (.abk).
// False, with a message that names the file and what to do in *error.
bool loadBookFile(const QString& path, CAdrInputOutput& exchange, CommandLineExchangeUi& ui, Book& book,
                  QString* error);

// Reads a PC Fax address book file whatever its name.
bool loadPcFaxFile(const QString& path, CAdrInputOutput& exchange, Book& book, QString* error);

// Reads the printer book of the device the exchange is connected to.
ResultCode readDeviceBook(CAdrInputOutput& exchange, Book& book);
