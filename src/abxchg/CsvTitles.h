#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// The column titles of the address book exports people bring: our own, the mail programs'
// (Outlook in its main languages, Thunderbird), the web address books', the phones' and the printer
// vendors'. Titles match without regard to case, blanks and punctuation; a number in a title
// ("Phone 2 - Value", "E-mail 3 Address") matches the table's title with any number there.
//
// Whether the title is one of them; if so, field is the ABIF_FIELD_ its column feeds (a known
// column the import has no use for, such as a speed dial index or a reading of the name, feeds
// ABIF_FIELD_IGNORED but still tells a header from a data line). A title the table does not list
// is still known when its words name an e-mail address or a fax number ("Home Email",
// "mail-address", "Fax privat"), unless they describe it ("E-mail Type").
bool findCsvTitleField(const QString& title, uint32_t& field);

// Where an e-mail column's addresses come in the order they are tried, by its title: lower
// first; the primary address, then the plain ones in their numbers' order, then work, home and
// other addresses.
int emailPreference(QStringView title);

// Whether the type of a numbered phone ("Work Fax", "传真") says it is a fax number.
bool isFaxPhoneType(QStringView type);
