#pragma once

#include "abxchg/ImportRow.h"

#include <QList>
#include <QString>
#include <QStringView>

// One address of a list of recipients as mail programs copy it: "Anna Berg <anna@example.com>",
// "\"Weiss, Otto\" <otto@example.org>" or a bare "bob@example.net".
struct Recipient
{
    QString name; // the display name, unquoted; empty for a bare address
    QString address;
};

// The recipients of the text, separated by commas, semicolons or line breaks; false (recipients
// then holds those read so far) when the text is anything else: a part that is neither a bare
// address with an "@" nor a name followed by an address in angle brackets. A comma or semicolon
// inside a quoted name belongs to the name. Reads the text once, however it is written.
bool parseRecipients(QStringView text, QList<Recipient>& recipients);

// Whether a text file is a list of recipients: its first lines that are not blank (up to a few
// dozen) all read as recipients.
bool looksLikeRecipientList(QStringView text);

// The contacts of a list of recipients, one per address with its display name as the name, handed
// to onRow until it answers false. A line that is no list of recipients is a damaged row.
void readRecipientRows(QStringView text, const ImportRowSink& onRow);

// The contacts a row of a table stands for: when its first e-mail address is a list of
// recipients, one per address, each named by its display name (the row's name when it holds one
// address without a display name); else the row itself. Hands them to onRow; false once it
// answered false.
bool forEachRecipientOf(const ImportRow& row, const ImportRowSink& onRow);
