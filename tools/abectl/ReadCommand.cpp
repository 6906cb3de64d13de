/*
 * Implements the read subcommand. It takes exactly one source, a device or a PC Fax .abd file,
 * loads it into a Book through a CommandSession, and prints the book as JSON or CSV.
 */
#include "Book.h"
#include "BookCsv.h"
#include "BookJson.h"
#include "BookSources.h"
#include "CommandSession.h"
#include "Commands.h"
#include "Console.h"
#include "DeviceOption.h"
#include "ExitCode.h"
#include "SubcommandParser.h"

int runRead(const QStringList& arguments)
{
    SubcommandParser command(QStringLiteral("read"),
                             QStringLiteral("Print the printer address book of a device, or a PC Fax address "
                                            "book, as JSON or CSV."));
    QCommandLineParser& parser = command.parser();
    addDeviceOptions(parser);
    parser.addOption({QStringLiteral("pcfax"), QStringLiteral("The PC Fax address book FILE (.abd)."),
                      QStringLiteral("FILE")});
    addPasswordOption(parser);
    const QStringList formats{QStringLiteral("json"), QStringLiteral("csv")};
    addFormatOption(parser, formats);
    if (const std::optional<int> done = command.parse(arguments))
        return *done;

    QString error;
    DeviceChoice device;
    QString format;
    if (!deviceAndFormatFromOptions(parser, formats, device, format, &error))
        return command.usageError(error);
    const bool pcFax = parser.isSet(QStringLiteral("pcfax"));
    // Comparing isChosen with pcFax rejects giving both sources and giving neither.
    if (device.isChosen() == pcFax || !parser.positionalArguments().isEmpty())
        return command.usageError(QStringLiteral("give one of --usb, --net ADDRESS or --pcfax FILE"));

    CommandSession session(parser.value(QStringLiteral("password-file")));
    Book book;
    // The password file is checked before any file is loaded or any device is contacted.
    if (!session.checkPasswordFile())
        return kExitFailure;
    if (pcFax ? !loadPcFaxFile(parser.value(QStringLiteral("pcfax")), session.exchange, book, &error)
              : !session.readDevice(device, book)) {
        // readDevice takes no error string, so error is only filled, and printed, when
        // loadPcFaxFile fails.
        if (!error.isEmpty())
            printError(error);
        return kExitFailure;
    }
    writeOut(format == QLatin1String("csv") ? bookToCsv(book) : bookToJson(book));
    return kExitDone;
}
