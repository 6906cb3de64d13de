#pragma once

#include <QString>
#include <QUrl>

// Where the help pages of each language are among the program's resources: English at
// qrc:/help/<page>.html, every other language at qrc:/help/<language>/<page>.html, so that the
// relative links of a page stay within its language.

// The URL of a page (file name without ".html") in a language.
QUrl helpPageUrl(const QString& page, const QString& language);

// url itself when it names an existing page, otherwise the English page of the same name (with
// the same anchor), so that a page missing in a language still shows.
QUrl existingHelpPage(const QUrl& url);
