#pragma once

#include <QString>

// The character and value rules of the address book fields, as the device applies them: the
// editors check what the user types with them, and the interface library what a file brings.

// The character classes of the field rules.
enum CharClass : int {
    Printable = 0,           // U+0020 to U+007E
    PrintableOrLineFeed = 1, // as Printable, and U+000A
    Letters = 2,             // A-Z, a-z
    Digits = 3,              // 0-9
    Alphanumeric = 4,        // A-Z, a-z, 0-9
};

// The server type whose ports are the SMB ones; any other is an FTP server.
constexpr int kSmbServerType = 1;

// True when the character is in the class; any other class value accepts every character.
bool IsInCharClass(QChar c, int charClass);
// True when every character of text is in the class or among extra; any other class value
// accepts everything. The empty text is valid.
bool IsValidChars(const QString& text, const QString& extra, int charClass);
bool IsValidMailAddress(const QString& address);
// serverType kSmbServerType: Computer (SMB), 0: Server (FTP).
bool IsValidPortNumber(quint32 port, int serverType);
bool IsValidShareName(const QString& name);
// Removes U+0001 to U+001F and U+007F from text; returns how many were removed.
int RemoveControlChars(QString& text);

// An id or port text read as a decimal number: its leading digits; no digits read as 0.
quint32 readDecimal(const QString& text);

// The extra characters a phone number may hold besides digits.
QString phoneNumberExtraChars();
// The extra characters a server name or IP address may hold besides letters and digits.
QString serverNameExtraChars();

// A fax number: digits and the extra characters of a phone number.
bool IsValidPhoneNumber(const QString& number);
// A server's name or IP address: letters, digits and the extra characters of a server name.
bool IsValidServerAddress(const QString& address);
