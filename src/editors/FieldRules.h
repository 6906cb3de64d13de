#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QLineEdit;

// The character classes of the field rules.
enum CharClass : int {
    Printable = 0,           // U+0020 to U+007E
    PrintableOrLineFeed = 1, // as Printable, and U+000A
    Letters = 2,             // A-Z, a-z
    Digits = 3,              // 0-9
    Alphanumeric = 4,        // A-Z, a-z, 0-9
};

// True when every character of text is in the class or among extra; any other class value
// accepts everything. The empty text is valid.
bool IsValidChars(const QString& text, const QString& extra, int charClass);
bool IsValidMailAddress(const QString& address);
// serverType 1: Computer (SMB), 0: Server (FTP).
bool IsValidPortNumber(quint32 port, int serverType);
bool IsValidShareName(const QString& name);
// Removes U+0001 to U+001F and U+007F from text; returns how many were removed.
int RemoveControlChars(QString& text);

// An id or port text read as a decimal number: its leading digits; no digits read as 0.
quint32 readDecimal(const QString& text);

// The messages of the rules, as modal message boxes.
void ShowRangeError(int maximum);
void ShowInvalidCharsError(const QString& label, const QString& rule);
// Shows "Fill in" with the labels of the empty texts, in order; false when one was empty.
bool CheckRequiredFields(const QList<QPair<QString, QString>>& labelsAndTexts);

// The rule texts of the invalid-characters message.
QString printableRuleText();
QString mailAddressRuleText();
QString serverNameRuleText();
QString phoneNumberRuleText();

// The extra characters a phone number may hold besides digits.
QString phoneNumberExtraChars();
// The extra characters a server name or IP address may hold besides letters and digits.
QString serverNameExtraChars();

// Selects a field's whole text, scrolls it into view and gives it the focus: what the editors do
// after a message about that field.
void focusField(QLineEdit* field);
