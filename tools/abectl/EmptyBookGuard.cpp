/*
 * Keeps the --allow-empty name in one constant that both adding and reading the option use.
 * refusesEmptyBook refuses only when the book would touch entry kinds, holds no printer entries,
 * and the option was not given.
 */
#include "EmptyBookGuard.h"

#include "Book.h"
#include "Console.h"
#include "exchange/EmptyBook.h"

#include <QCommandLineParser>

namespace
{
const QString kAllowEmpty = QStringLiteral("allow-empty");

// The kinds whose records a device's users dial and mail to; subject and body are no entries.
constexpr quint16 kEntryKinds = kKindFax | kKindFaxGroup | kKindMail | kKindMailGroup | kKindServer;
} // namespace

void addAllowEmptyOption(QCommandLineParser& parser)
{
    parser.addOption({kAllowEmpty, QStringLiteral("Send a book that holds no entries at all, which removes "
                                                  "every entry of the device.")});
}

bool refusesEmptyBook(const QCommandLineParser& parser, const Book& book, const QString& bookFile,
                      bool replacesWholeBook)
{
    // A write of a book that gives only subject and body kinds never reaches the emptiness check,
    // since those kinds are kept elsewhere and empty no entries; a distribution passes true and is
    // always checked.
    const bool givesEntryKinds = replacesWholeBook || (book.kinds & kEntryKinds) != 0;
    if (!givesEntryKinds || !holdsNoPrinterEntries(*book.data) || parser.isSet(kAllowEmpty))
        return false;
    printError(
        QStringLiteral("%1 holds no entries at all: writing it would remove every entry of the device. "
                       "Give --allow-empty if that is what you want")
            .arg(bookFile));
    return true;
}
