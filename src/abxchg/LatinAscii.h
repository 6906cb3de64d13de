#pragma once

#include <QString>

// The text written in Latin letters and then in ASCII as far as it goes: "Müller" becomes
// "Muller", "Straße" "Strasse", Cyrillic and Greek their usual romanisation, Chinese and Japanese
// their readings (each Chinese character a word of its own, between blanks the caller may
// collapse). What has no such form (most symbols, emoji) is left as it is for the caller to judge.
// Pure ASCII text is returned as it is without the cost of the conversion.
//
// German names are spelt as Germans write them without umlauts ("Müller" becomes "Mueller") when
// spelling is German; other letters are converted as above.
enum class UmlautSpelling { Plain, German };
QString latinAscii(const QString& text, UmlautSpelling spelling = UmlautSpelling::Plain);
