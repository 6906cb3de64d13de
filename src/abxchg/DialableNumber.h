#pragma once

#include <QString>
#include <QStringList>

// The number the device dials for a number as address books write it: "+49 (30) 123.456" becomes
// "004930123456" with the international dialling prefix "00". Full-width and other compatibility
// forms are read as their plain characters; blanks, brackets, dots and slashes are only layout
// and go; typographic dashes become "-"; a leading "+" becomes the prefix. Empty when what is
// left holds anything the device cannot dial (it dials digits and * # : = - only), e.g. letters
// or an extension ("ext. 12"), or when nothing is left.
QString dialableNumber(const QString& number, const QString& internationalPrefix);

// The first of the numbers, in the order given, that the device can dial and that has at most
// maxChars characters once made dialable; empty when none has.
QString firstDialableNumber(const QStringList& numbers, const QString& internationalPrefix, int maxChars);

// A prefix the device can dial in place of "+": one to four digits.
bool isInternationalPrefix(const QString& prefix);
