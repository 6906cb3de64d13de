// import, export and backup: the program's file operations, with the answers to its dialogs
// given on the command line.
#include "Book.h"
#include "BookSources.h"
#include "CommandSession.h"
#include "Commands.h"
#include "Console.h"
#include "DeviceOption.h"
#include "DeviceWrite.h"
#include "DifferenceOutput.h"
#include "ExitCode.h"
#include "SubcommandParser.h"
#include "exchange/BookDifference.h"

#include <QFileInfo>

namespace
{
// One name serves both addBookOption and bookFromOptions.
const QString kBookOption = QStringLiteral("book");

// name is the text accepted after --book; kinds is what an import into that book sets as the
// book's kinds, and so what a device write replaces.
struct NamedBook
{
    const char* name;
    ExchangeBook book;
    quint16 kinds;
};

// The printer choices carry a single kind each, so importing into fax leaves the device's mail,
// group and server records as they were.
constexpr NamedBook kBooks[] = {
    {"pcfax", ExchangeBook::PcFax, kPcFaxBookKinds},
    {"fax", ExchangeBook::Fax, kKindFax},
    {"email", ExchangeBook::EMail, kKindMail},
};

void addBookOption(QCommandLineParser& parser, const QString& what)
{
    parser.addOption({kBookOption, QStringLiteral("The address book %1: pcfax, fax or email.").arg(what),
                      QStringLiteral("BOOK")});
}

// The compare is exact and case-sensitive; an unset or unknown value gives nullptr, which the
// callers turn into a usage error.
const NamedBook* bookFromOptions(const QCommandLineParser& parser)
{
    for (const NamedBook& named : kBooks) {
        if (parser.value(kBookOption) == QLatin1String(named.name))
            return &named;
    }
    return nullptr;
}

// The one source or target of the printer's and the PC Fax file's operations: a device for
// the printer's books, the PC Fax file for its own. False, with the reason, for another mix.
bool placeFromOptions(const QCommandLineParser& parser, const NamedBook& book, DeviceChoice& device,
                      QString* error)
{
    if (!deviceFromOptions(parser, device, error))
        return false;
    const bool pcFax = book.book == ExchangeBook::PcFax;
    // The pcfax book needs --pcfax and no device; fax and email need a device, and --pcfax is then
    // ignored. "--book fax --pcfax x.abd" without --usb or --net is refused.
    if (pcFax ? !parser.isSet(QStringLiteral("pcfax")) || device.isChosen() : !device.isChosen()) {
        *error = pcFax ? QStringLiteral("the pcfax book needs --pcfax FILE")
                       : QStringLiteral("the printer's books need the device: --usb or --net ADDRESS");
        return false;
    }
    return true;
}

// Import and export share these options: a device, the PC Fax file and the password.
void addPlaceOptions(QCommandLineParser& parser)
{
    addDeviceOptions(parser);
    parser.addOption({QStringLiteral("pcfax"), QStringLiteral("The PC Fax address book FILE (.abd)."),
                      QStringLiteral("FILE")});
    addPasswordOption(parser);
}

bool columnMappings(const QStringList& texts, QList<ColumnMapping>& mappings, QString* error)
{
    for (const QString& text : texts) {
        // The split is at the last '=', so a title may hold one: "a=b=name" maps column "a=b" to
        // field "name". A result of -1 (no '=') or 0 (empty column) is refused below.
        const qsizetype equals = text.lastIndexOf(QLatin1Char('='));
        ColumnMapping mapping;
        mapping.column = text.left(equals);
        if (equals <= 0 || !importFieldOfName(text.mid(equals + 1), mapping.field)) {
            *error = QStringLiteral("--map '%1' is not COLUMN=FIELD with FIELD one of %2")
                         .arg(text, importFieldNames().join(QStringLiteral(", ")));
            return false;
        }
        mappings.append(mapping);
    }
    return true;
}

// The summary and the skipped rows go to stderr, leaving stdout for the differences.
void reportImport(const QString& file, const ImportSummary& summary)
{
    printError(QStringLiteral("%1: %2 of %3 rows imported, %4 skipped")
                   .arg(file)
                   .arg(summary.rowsImported)
                   .arg(summary.rowsRead)
                   .arg(summary.rowsSkipped));
    for (const SkippedImportRow& row : summary.skippedRows)
        printError(QStringLiteral("%1 line %2 (%3): %4").arg(file).arg(row.line).arg(row.name, row.reason));
}

// The PC Fax file after an import: written whole when new, else as differences to what was read.
int saveImportedPcFax(CommandSession& session, const QString& path, bool existed, const Book& book)
{
    // existed decides whether the file is updated by differences or written whole.
    const ResultCode written = existed ? session.exchange.UpdatePcFaxFile(book.data.get(), path)
                                       : session.exchange.WritePcFaxFile(book.data.get(), path);
    if (written == ResultCode::Ok)
        return kExitDone;
    printError(
        QStringLiteral("cannot write the PC Fax address book %1: check that its folder is writable and no "
                       "other program holds it")
            .arg(path));
    return kExitFailure;
}
} // namespace

int runImport(const QStringList& arguments)
{
    SubcommandParser command(
        QStringLiteral("import"),
        QStringLiteral("Import a CSV, vCard or LDIF file into an address book, by the rules "
                       "of the program's import. New entries take the smallest free ids. "
                       "Prints the differences; rows left out are told on stderr."));
    QCommandLineParser& parser = command.parser();
    addBookOption(parser, QStringLiteral("to fill"));
    addPlaceOptions(parser);
    parser.addOption({QStringLiteral("encoding"),
                      QStringLiteral("Read the file in ENCODING (default: as recognised)."),
                      QStringLiteral("ENCODING")});
    parser.addOption(
        {QStringLiteral("map"),
         QStringLiteral("Feed FIELD from COLUMN (its number from 1, or its title) of a CSV file; "
                        "repeat for more columns. FIELD: %1.")
             .arg(importFieldNames().join(QStringLiteral(", "))),
         QStringLiteral("COLUMN=FIELD")});
    parser.addOption({QStringLiteral("prefix"),
                      QStringLiteral("Dial DIGITS for a number's leading + (default 00)."),
                      QStringLiteral("DIGITS"), QStringLiteral("00")});
    parser.addOption({QStringLiteral("dry-run"), QStringLiteral("Print what would change; write nothing.")});
    const QStringList formats = textOrJsonFormats();
    addFormatOption(parser, formats);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The file to import."));
    if (const std::optional<int> done = command.parse(arguments))
        return *done;

    QString error;
    const NamedBook* target = bookFromOptions(parser);
    if (!target)
        return command.usageError(QStringLiteral("give the book to fill: --book pcfax, fax or email"));
    DeviceChoice device;
    QString format;
    ImportRequest request;
    // The checks run in order and stop at the first failure, so error holds that one's reason.
    if (!placeFromOptions(parser, *target, device, &error)
        || !formatFromOptions(parser, formats, format, &error)
        || !columnMappings(parser.values(QStringLiteral("map")), request.columns, &error))
        return command.usageError(error);
    if (parser.positionalArguments().size() != 1)
        return command.usageError(QStringLiteral("give the one file to import"));
    request.path = parser.positionalArguments().first();
    request.book = target->book;
    request.encoding = parser.value(QStringLiteral("encoding"));

    CommandSession session(parser.value(QStringLiteral("password-file")));
    if (!session.checkPasswordFile())
        return kExitFailure;
    const bool toDevice = device.isChosen();
    const QString pcFaxPath = parser.value(QStringLiteral("pcfax"));
    // Only for the PC Fax book: when its file does not exist yet, before stays empty and the
    // import starts from an empty book.
    const bool pcFaxExisted = !toDevice && QFileInfo::exists(pcFaxPath);
    Book before;
    // A missing PC Fax file is not an error; only a file that exists and cannot be loaded fails
    // here.
    if (toDevice ? !session.readDevice(device, before)
                 : pcFaxExisted && !loadPcFaxFile(pcFaxPath, session.exchange, before, &error)) {
        if (!error.isEmpty())
            printError(error);
        return kExitFailure;
    }
    Book after;
    // after starts as a copy of every kind in before, and its kinds are narrowed to the target's,
    // so a device write replaces only the book imported into.
    after.data->CopyFrom(before.data.get(), kKindAll);
    after.kinds = target->kinds;
    session.ui.setImport(request);
    ExchangeBook imported = target->book;
    // Free ids are counted in after before the import, one count per book, so new entries are
    // bounded by the room each book has.
    const auto room = [&after](BookKind kind) { return after.data->CountFreeIds(false, kind); };
    // Import fills after.data in place; the ui answers its dialogs with the request set just
    // above.
    const ResultCode result =
        session.exchange.Import(after.data.get(), toDevice, false, room(BookKind::PcFax), room(BookKind::Fax),
                                room(BookKind::Mail), parser.value(QStringLiteral("prefix")), imported);
    if (result != ResultCode::Ok) {
        // A message from the ui's review is preferred over the general hint.
        printError(!session.ui.reviewError().isEmpty()
                       ? session.ui.reviewError()
                       : QStringLiteral("cannot import %1: check that it is a CSV, vCard or LDIF file, and "
                                        "--prefix")
                             .arg(request.path));
        return kExitFailure;
    }
    // The summary names the file without its folder.
    reportImport(QFileInfo(request.path).fileName(), session.ui.importSummary());
    // The device path delegates to writeBookToDevice, which reads the device again, prints the
    // differences, and honours the dry run itself.
    if (toDevice) {
        const DeviceWriteRequest write{QStringLiteral("import"), parser.isSet(QStringLiteral("dry-run")),
                                       format == QLatin1String("json")};
        return writeBookToDevice(session.exchange, device, after, write);
    }
    // The PC Fax path prints its own differences over the PC Fax kinds, and with --dry-run stops
    // before saving.
    const BookDifference difference = diffBooks(*before.data, *after.data, kPcFaxBookKinds);
    writeOut(format == QLatin1String("json") ? differenceToJson(difference)
                                             : differenceToText(difference).toUtf8());
    if (parser.isSet(QStringLiteral("dry-run")))
        return kExitDone;
    return saveImportedPcFax(session, pcFaxPath, pcFaxExisted, after);
}

int runExport(const QStringList& arguments)
{
    SubcommandParser command(
        QStringLiteral("export"),
        QStringLiteral("Export an address book's entries as CSV, as the program's export "
                       "writes them."));
    QCommandLineParser& parser = command.parser();
    addBookOption(parser, QStringLiteral("to export"));
    addPlaceOptions(parser);
    parser.addPositionalArgument(QStringLiteral("OUTPUT"), QStringLiteral("The CSV file to write."));
    if (const std::optional<int> done = command.parse(arguments))
        return *done;

    QString error;
    const NamedBook* source = bookFromOptions(parser);
    if (!source)
        return command.usageError(QStringLiteral("give the book to export: --book pcfax, fax or email"));
    DeviceChoice device;
    if (!placeFromOptions(parser, *source, device, &error))
        return command.usageError(error);
    if (parser.positionalArguments().size() != 1)
        return command.usageError(QStringLiteral("give the one file to write"));
    const QString output = parser.positionalArguments().first();

    CommandSession session(parser.value(QStringLiteral("password-file")));
    if (!session.checkPasswordFile())
        return kExitFailure;
    Book book;
    // The book is read from whichever source placeFromOptions accepted.
    if (device.isChosen()
            ? !session.readDevice(device, book)
            : !loadPcFaxFile(parser.value(QStringLiteral("pcfax")), session.exchange, book, &error)) {
        if (!error.isEmpty())
            printError(error);
        return kExitFailure;
    }
    // The ui answers the program's export dialog with the chosen book and output path.
    session.ui.setExport({source->book, output});
    // The second argument tells the export whether the book came from the device.
    if (session.exchange.Export(book.data.get(), device.isChosen()) != ResultCode::Ok) {
        printError(
            QStringLiteral("cannot write %1: check that its folder exists and is writable").arg(output));
        return kExitFailure;
    }
    return kExitDone;
}

int runBackup(const QStringList& arguments)
{
    SubcommandParser command(
        QStringLiteral("backup"),
        QStringLiteral("Back up the device's printer address book to a file readable by you "
                       "only (it holds the server entries' passwords)."));
    QCommandLineParser& parser = command.parser();
    addDeviceOptions(parser);
    addPasswordOption(parser);
    parser.addPositionalArgument(QStringLiteral("OUTPUT"),
                                 QStringLiteral("The backup file to write (.abk)."));
    if (const std::optional<int> done = command.parse(arguments))
        return *done;

    QString error;
    DeviceChoice device;
    if (!deviceFromOptions(parser, device, &error))
        return command.usageError(error);
    // Backup works only from a device, and exactly one output path.
    if (!device.isChosen() || parser.positionalArguments().size() != 1)
        return command.usageError(
            QStringLiteral("give the device (--usb or --net ADDRESS) and the file to write"));
    const QString output = parser.positionalArguments().first();

    CommandSession session(parser.value(QStringLiteral("password-file")));
    Book book;
    // The password file is checked before the device is read; both failures exit with 2 without a
    // usage message.
    if (!session.checkPasswordFile() || !session.readDevice(device, book))
        return kExitFailure;
    // The ui answers the program's file dialog with the output path.
    session.ui.setFile(output);
    if (session.exchange.Backup(book.data.get()) != ResultCode::Ok) {
        printError(QStringLiteral("cannot write the backup %1: check that its folder exists and is writable")
                       .arg(output));
        return kExitFailure;
    }
    return kExitDone;
}
