/*
 * Implements write and restore through runBookWrite, which a BookWrite describes for each. The
 * flow is: parse options, choose the book source (a file, or for restore a snapshot id with its
 * recorded device), check the password file, load the book, optionally refuse an empty book,
 * connect, and then let writeBookToDevice send the changes and give the exit code. Usage mistakes
 * return the usage code; failures at run time print an error and return kExitFailure.
 */
#include "AuditRecord.h"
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
// write and restore differ in the books they take and the name the audit log gives them; restore
// also takes the snapshot of an earlier write instead of a file, and write refuses an empty book
// unless allowed.
struct BookWrite
{
    // Used both as the subcommand's name and as the name in the DeviceWriteRequest.
    QString name;
    QString description;
    // The types accepted for the BOOK argument, as bookFileTypeOf judges it.
    QList<BookFileType> fileTypes;
    // Shown in the help text and in the "give one book" error.
    QString fileTypesText;
    bool takesSnapshot = false;
    bool guardsEmptyBook = false;
};

const QString kSnapshotOption = QStringLiteral("snapshot");

// The snapshot's file and, unless one was given, its device. False, with the reason in *error.
bool snapshotSource(const QString& id, DeviceChoice& device, QString& file, QString* error)
{
    // The snapshot id is looked up in the journal's snapshots.
    const DeviceWriteJournal journal = abectlJournal();
    const DeviceSnapshots& snapshots = journal.snapshots();
    file = snapshots.fileOf(id);
    // An empty file name means the id is unknown.
    if (file.isEmpty()) {
        *error = QStringLiteral("there is no snapshot %1: `abectl log` shows the snapshot of each write, and "
                                "only the newest %2 of each device are kept")
                     .arg(id)
                     .arg(DeviceSnapshots::kKeptPerDevice);
        return false;
    }
    // A device given on the command line takes precedence over the one recorded with the snapshot.
    if (device.isChosen())
        return true;
    const QString label = snapshots.deviceOf(id);
    // The recorded label is either "usb" or a network address. parseNetworkAddress fills host and
    // port, and reports the error when the label does not parse.
    if (label == QLatin1String("usb")) {
        device.type = ConnectionType::Usb;
        return true;
    }
    device.type = ConnectionType::Network;
    return parseNetworkAddress(label, device.host, device.port, error);
}

int runBookWrite(const QStringList& arguments, const BookWrite& write)
{
    SubcommandParser command(write.name, write.description);
    QCommandLineParser& parser = command.parser();
    addDeviceOptions(parser);
    addPasswordOption(parser);
    parser.addOption({QStringLiteral("dry-run"), QStringLiteral("Print what would change; send nothing.")});
    if (write.takesSnapshot)
        parser.addOption({kSnapshotOption,
                          QStringLiteral("Put back the book the device held before the write that kept "
                                         "snapshot ID (see `abectl log`), to that device unless another "
                                         "is given."),
                          QStringLiteral("ID")});
    if (write.guardsEmptyBook)
        addAllowEmptyOption(parser);
    const QStringList formats = textOrJsonFormats();
    addFormatOption(parser, formats);
    // The extra syntax text is given only when snapshots are accepted.
    parser.addPositionalArgument(QStringLiteral("BOOK"), write.fileTypesText,
                                 write.takesSnapshot ? QStringLiteral("BOOK | --snapshot ID") : QString());
    if (const std::optional<int> done = command.parse(arguments))
        return *done;

    QString error;
    DeviceChoice device;
    QString format;
    if (!deviceAndFormatFromOptions(parser, formats, device, format, &error))
        return command.usageError(error);
    const QStringList files = parser.positionalArguments();
    QString file;
    // In the snapshot branch the device is optional, because snapshotSource can supply it.
    if (write.takesSnapshot && parser.isSet(kSnapshotOption)) {
        if (!files.isEmpty())
            return command.usageError(QStringLiteral("give either a backup or --snapshot ID, not both"));
        if (!snapshotSource(parser.value(kSnapshotOption), device, file, &error)) {
            printError(error);
            return kExitFailure;
        }
    } else {
        if (!device.isChosen())
            return command.usageError(QStringLiteral("give the device: --usb or --net ADDRESS"));
        // One positional argument, whose type must be in the list. Restore given a .json file is
        // refused here.
        if (files.size() != 1 || !write.fileTypes.contains(bookFileTypeOf(files.first())))
            return command.usageError(QStringLiteral("give one book: %1").arg(write.fileTypesText));
        file = files.first();
    }

    CommandSession session(parser.value(QStringLiteral("password-file")));
    if (!session.checkPasswordFile())
        return kExitFailure;
    Book book;
    if (!loadBookFile(file, session.exchange, session.ui, book, &error)) {
        printError(error);
        return kExitFailure;
    }
    const bool dryRun = parser.isSet(QStringLiteral("dry-run"));
    // The empty-book check is skipped on a dry run, since nothing is sent.
    if (write.guardsEmptyBook && !dryRun && refusesEmptyBook(parser, book, file, false))
        return kExitFailure;
    // The device is connected only after the book has loaded and passed the check, so a bad file
    // never touches the device.
    if (!connectDevice(session.exchange, device, &error)) {
        printError(error);
        return kExitFailure;
    }
    // The JSON flag selects how writeBookToDevice prints the differences.
    const DeviceWriteRequest request{write.name, dryRun, format == QLatin1String("json")};
    return writeBookToDevice(session.exchange, device, book, request);
}
} // namespace

int runWrite(const QStringList& arguments)
{
    // Write takes JSON, CSV or backup files, no snapshot, and guards against an empty book.
    return runBookWrite(
        arguments, {QStringLiteral("write"),
                    QStringLiteral("Write a book to the device: only what differs from the device's book is "
                                   "sent, and the kinds the book leaves out stay as they are. Prints the "
                                   "differences; the device's book before the write is kept as a snapshot."),
                    {BookFileType::Json, BookFileType::Csv, BookFileType::Backup},
                    QStringLiteral("a JSON book (.json), a CSV book (.csv) or a backup (.abk)"),
                    false,
                    true});
}

int runRestore(const QStringList& arguments)
{
    // Restore takes only backups or a snapshot id, without the empty-book guard.
    return runBookWrite(
        arguments,
        {QStringLiteral("restore"),
         QStringLiteral("Restore a backup, or the snapshot of an earlier write, to the device: its "
                        "fax, e-mail and server records, subject and body replace the device's, "
                        "sent as differences. Prints the differences."),
         {BookFileType::Backup},
         QStringLiteral("a backup (.abk)"),
         true,
         false});
}
