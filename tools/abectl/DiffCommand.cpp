/*
 * Implements the diff subcommand. It parses the device, password and format options and one or two
 * book paths. It loads the "before" book from the device or the first file and the "after" book
 * from the last file. It then prints the differences, limited to the kinds both books hold, as
 * text or JSON.
 */
#include "Book.h"
#include "BookSources.h"
#include "CommandSession.h"
#include "Commands.h"
#include "Console.h"
#include "DeviceOption.h"
#include "DifferenceOutput.h"
#include "ExitCode.h"
#include "SubcommandParser.h"
#include "exchange/BookDifference.h"

int runDiff(const QStringList& arguments)
{
    SubcommandParser command(
        QStringLiteral("diff"),
        QStringLiteral("Print what turns the first book into the second, per kind: records "
                       "added, removed, and the fields changed. With --usb or --net the "
                       "device's book is the first. A book is a JSON or CSV book, a PC Fax "
                       "address book (.abd) or a backup (.abk)."));
    QCommandLineParser& parser = command.parser();
    addDeviceOptions(parser);
    addPasswordOption(parser);
    const QStringList formats = textOrJsonFormats();
    addFormatOption(parser, formats);
    parser.addPositionalArgument(QStringLiteral("BOOK"), QStringLiteral("The books, first before second."),
                                 QStringLiteral("[BOOK] BOOK"));
    if (const std::optional<int> done = command.parse(arguments))
        return *done;

    QString error;
    DeviceChoice device;
    QString format;
    // A wrong device or format option is a usage error (exit 1), not a failure.
    if (!deviceAndFormatFromOptions(parser, formats, device, format, &error))
        return command.usageError(error);
    const QStringList files = parser.positionalArguments();
    // With a device exactly one file is allowed, without one exactly two: "diff --usb b.json" and
    // "diff a.json b.json" pass, while "diff a.json" or "diff --usb a.json b.json" are refused.
    if (files.size() != (device.isChosen() ? 1 : 2))
        return command.usageError(device.isChosen()
                                      ? QStringLiteral("give the one book to compare the device with")
                                      : QStringLiteral("give two books, or a device and a book"));

    // The session supplies the exchange and ui that both loaders use, so it is built before either
    // book is read.
    CommandSession session(parser.value(QStringLiteral("password-file")));
    Book before;
    Book after;
    // The password file is checked before any device or file is touched.
    if (!session.checkPasswordFile())
        return kExitFailure;
    // Only the file path fills error, so after a failed device read nothing more is printed here.
    if (device.isChosen() ? !session.readDevice(device, before)
                          : !loadBookFile(files.first(), session.exchange, session.ui, before, &error)) {
        if (!error.isEmpty())
            printError(error);
        return kExitFailure;
    }
    // With a device, files holds one path, so last() is the same file that the first() branch
    // would take.
    if (!loadBookFile(files.last(), session.exchange, session.ui, after, &error)) {
        printError(error);
        return kExitFailure;
    }
    // Only the kinds common to both books are compared. A printer book against a PC Fax book gives
    // 0 here and is refused rather than shown as everything added and removed.
    const quint16 kinds = before.kinds & after.kinds;
    if (kinds == 0) {
        printError(QStringLiteral("the books have no kind of record in common: compare a printer book with a "
                                  "printer book, a PC Fax book with a PC Fax book"));
        return kExitFailure;
    }
    // The second book takes missing passwords from the first before they are compared.
    after.keepPasswordsOf(*before.data);
    const BookDifference difference = diffBooks(*before.data, *after.data, kinds);
    writeOut(format == QLatin1String("json") ? differenceToJson(difference)
                                             : differenceToText(difference).toUtf8());
    return kExitDone;
}
