#include "Book.h"
#include "BookSources.h"
#include "CommandSession.h"
#include "Commands.h"
#include "Console.h"
#include "DeviceOption.h"
#include "DeviceWrite.h"
#include "EmptyBookGuard.h"
#include "ExitCode.h"
#include "SubcommandParser.h"

namespace
{
// write and restore differ only in the books they take and the name the audit log gives them.
int runBookWrite(const QStringList& arguments, const QString& name, const QString& description,
                 const QList<BookFileType>& fileTypes, const QString& fileTypesText, bool guardsEmptyBook)
{
    SubcommandParser command(name, description);
    QCommandLineParser& parser = command.parser();
    addDeviceOptions(parser);
    addPasswordOption(parser);
    parser.addOption({QStringLiteral("dry-run"), QStringLiteral("Print what would change; send nothing.")});
    if (guardsEmptyBook)
        addAllowEmptyOption(parser);
    const QStringList formats = textOrJsonFormats();
    addFormatOption(parser, formats);
    parser.addPositionalArgument(QStringLiteral("BOOK"), fileTypesText);
    if (const std::optional<int> done = command.parse(arguments))
        return *done;

    QString error;
    DeviceChoice device;
    QString format;
    if (!deviceAndFormatFromOptions(parser, formats, device, format, &error))
        return command.usageError(error);
    if (!device.isChosen())
        return command.usageError(QStringLiteral("give the device: --usb or --net ADDRESS"));
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1 || !fileTypes.contains(bookFileTypeOf(files.first())))
        return command.usageError(QStringLiteral("give one book: %1").arg(fileTypesText));

    CommandSession session(parser.value(QStringLiteral("password-file")));
    if (!session.checkPasswordFile())
        return kExitFailure;
    Book book;
    if (!loadBookFile(files.first(), session.exchange, session.ui, book, &error)) {
        printError(error);
        return kExitFailure;
    }
    const bool dryRun = parser.isSet(QStringLiteral("dry-run"));
    if (guardsEmptyBook && !dryRun && refusesEmptyBook(parser, book, files.first(), false))
        return kExitFailure;
    if (!connectDevice(session.exchange, device, &error)) {
        printError(error);
        return kExitFailure;
    }
    const DeviceWriteRequest request{name, dryRun, format == QLatin1String("json")};
    return writeBookToDevice(session.exchange, device, book, request);
}
} // namespace

int runWrite(const QStringList& arguments)
{
    return runBookWrite(
        arguments, QStringLiteral("write"),
        QStringLiteral("Write a book to the device: only what differs from the device's book is "
                       "sent, and the kinds the book leaves out stay as they are. Prints the "
                       "differences."),
        {BookFileType::Json, BookFileType::Csv, BookFileType::Backup},
        QStringLiteral("a JSON book (.json), a CSV book (.csv) or a backup (.abk)"), true);
}

int runRestore(const QStringList& arguments)
{
    return runBookWrite(arguments, QStringLiteral("restore"),
                        QStringLiteral("Restore a backup to the device: its fax, e-mail and server records, "
                                       "subject and body replace the device's, sent as differences. Prints "
                                       "the differences."),
                        {BookFileType::Backup}, QStringLiteral("a backup (.abk)"), false);
}
