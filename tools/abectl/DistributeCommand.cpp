/*
 * Implements distribute, which sends one printer book to many network devices. Addresses come from
 * positional arguments and an optional list file and are parsed into Targets that must share one
 * port. The book is loaded and checked: not PC Fax, not empty unless allowed, and server entries
 * with passwords. A DistributionRun built on a PrinterBookSend then writes up to kDevicesAtOnce
 * devices at a time. Each deviceWritten signal prints one line or JSON object, found through its
 * row index; the local loop ends on finished, and the exit code tells whether any device failed.
 */
#include "AuditRecord.h"
#include "Book.h"
#include "BookSources.h"
#include "CommandSession.h"
#include "Commands.h"
#include "Console.h"
#include "DeviceFailure.h"
#include "DeviceOption.h"
#include "EmptyBookGuard.h"
#include "ExitCode.h"
#include "SubcommandParser.h"
#include "TextTable.h"
#include "exchange/DistributionRun.h"
#include "exchange/PrinterBookSend.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{
// Devices written at once. Far more than the program's distribution of 100 devices at most, so
// that a thousand devices answering in a fraction of a second each take seconds in all; still a
// fixed number, so that threads, connections and memory stay bounded however long the list.
constexpr int kDevicesAtOnce = 200;

// label is built by DeviceChoice::label from the parsed host and port, the same form the other
// commands print.
struct Target
{
    QString label; // as given, for the output and the audit log
    QString host;
    quint16 port = 0;
};

// The addresses of a list file: one a line; blank lines and lines from '#' on are skipped.
bool readAddressList(const QString& path, QStringList& addresses, QString* error)
{
    QFile file(path);
    // A missing or unreadable list is a failure (exit 2), not a usage error.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read the address list %1: %2").arg(path, file.errorString());
        return false;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).section(QLatin1Char('#'), 0, 0).trimmed();
        if (!line.isEmpty())
            addresses.append(line);
    }
    return true;
}

// The library reaches every device of a run at one network port.
bool targetsOf(const QStringList& addresses, QList<Target>& targets, quint16& port, QString* error)
{
    for (const QString& address : addresses) {
        Target target;
        // One address that does not parse ends the whole run before any device is touched; error
        // was filled by parseNetworkAddress.
        if (!parseNetworkAddress(address, target.host, target.port, error))
            return false;
        if (!targets.isEmpty() && target.port != port) {
            *error = QStringLiteral("every device of a distribution is reached at one port: %1 names another")
                         .arg(address);
            return false;
        }
        port = target.port;
        DeviceChoice choice{ConnectionType::Network, target.host, target.port};
        target.label = choice.label();
        targets.append(target);
    }
    return true;
}
} // namespace

int runDistribute(const QStringList& arguments)
{
    SubcommandParser command(
        QStringLiteral("distribute"),
        QStringLiteral("Replace the printer address book of many devices by one book, "
                       "many devices at once. Prints one line per device as it answers; exits "
                       "3 when any failed."));
    QCommandLineParser& parser = command.parser();
    parser.addOption(
        {QStringLiteral("file"),
         QStringLiteral("Read the device addresses from FILE, one a line ('#' starts a comment)."),
         QStringLiteral("FILE")});
    addPasswordOption(parser);
    addAllowEmptyOption(parser);
    const QStringList formats = textOrJsonFormats();
    addFormatOption(parser, formats);
    parser.addPositionalArgument(QStringLiteral("BOOK"),
                                 QStringLiteral("The book to send: JSON, CSV or a backup (.abk)."));
    parser.addPositionalArgument(QStringLiteral("ADDRESS"),
                                 QStringLiteral("The devices, ADDRESS[:PORT] each, one port for all."),
                                 QStringLiteral("[ADDRESS...]"));
    if (const std::optional<int> done = command.parse(arguments))
        return *done;

    QString error;
    QString format;
    if (!formatFromOptions(parser, formats, format, &error))
        return command.usageError(error);
    // The first positional argument is the book; the rest are addresses, and addresses from --file
    // are appended after them.
    QStringList addresses = parser.positionalArguments();
    if (addresses.isEmpty())
        return command.usageError(QStringLiteral("give the book to send"));
    const QString bookFile = addresses.takeFirst();
    if (parser.isSet(QStringLiteral("file"))
        && !readAddressList(parser.value(QStringLiteral("file")), addresses, &error)) {
        printError(error);
        return kExitFailure;
    }
    QList<Target> targets;
    quint16 port = 0;
    if (!targetsOf(addresses, targets, port, &error))
        return command.usageError(error);
    // Neither the arguments nor the list gave an address, for example a list file holding only
    // comments.
    if (targets.isEmpty())
        return command.usageError(QStringLiteral("give the devices: addresses, or --file FILE"));

    CommandSession session(parser.value(QStringLiteral("password-file")));
    if (!session.checkPasswordFile())
        return kExitFailure;
    Book book;
    // A PC Fax file is refused before loading, so error stays empty and the PC Fax message is the
    // one printed.
    if (bookFileTypeOf(bookFile) == BookFileType::PcFax
        || !loadBookFile(bookFile, session.exchange, session.ui, book, &error)) {
        printError(error.isEmpty()
                       ? QStringLiteral("%1 is a PC Fax book: a device takes a printer book").arg(bookFile)
                       : error);
        return kExitFailure;
    }
    // true: a distribution replaces the whole book, so it is checked whatever kinds it gives.
    if (refusesEmptyBook(parser, book, bookFile, true))
        return kExitFailure;
    // The devices' own passwords are not there to keep: the whole book replaces theirs.
    if (!book.serversWithoutPassword.isEmpty()) {
        printError(
            QStringLiteral("%1 gives server entries without their passwords, which would clear the "
                           "devices' own: add \"password\" to each server entry, or send a backup (.abk)")
                .arg(bookFile));
        return kExitFailure;
    }
    // One panel password is used for every device of the run.
    const int password = session.password.panelNumber();

    // Each send carries port 0 and an address without a port, so the port reaches the library only
    // through this call; PrinterBookSend is given the same port.
    useNetworkPort(port);
    // Each device's book is read and kept as a snapshot just before it is replaced; the audit log
    // counts what changed on that device.
    DistributionRun run(std::make_shared<const PrinterBookSend>(book.data.get(), abectlJournal(), port));
    QList<DistributionTarget> sends;
    for (int row = 0; row < targets.size(); ++row) {
        // The row index is what deviceWritten hands back, which ties each outcome to its Target.
        const DeviceChoice choice{ConnectionType::Network, targets.at(row).host, 0};
        sends.append({row, choice.libraryAddress(), password});
    }
    // Labels are padded to the widest plus two: with labels 9 and 13 characters wide, every result
    // starts in column 16.
    qsizetype widest = 0;
    for (const Target& target : targets)
        widest = std::max(widest, target.label.size());
    int failed = 0;
    QEventLoop loop;
    QObject::connect(
        &run, &DistributionRun::deviceWritten, &loop, [&](int row, const DeviceWriteOutcome& outcome) {
            const QString& device = targets.at(row).label;
            // Any result other than Ok counts as a failure.
            const bool ok = outcome.code == ResultCode::Ok;
            if (!ok)
                ++failed;
            if (format == QLatin1String("json")) {
                writeOut(QJsonDocument(QJsonObject{{QStringLiteral("device"), device},
                                                   {QStringLiteral("result"), resultWord(outcome.code)},
                                                   {QStringLiteral("ok"), ok},
                                                   {QStringLiteral("snapshot"), outcome.snapshot},
                                                   {QStringLiteral("counts"), countsToJson(outcome.counts)}})
                             .toJson(QJsonDocument::Compact)
                         + '\n');
                return;
            }
            QString line =
                device.leftJustified(widest + 2)
                + (ok ? QStringLiteral("ok") : QStringLiteral("failed: ") + failureAdvice(outcome.code));
            if (!outcome.snapshot.isEmpty())
                line += QStringLiteral(" (snapshot %1)").arg(outcome.snapshot);
            writeOutLine(line);
        });
    QObject::connect(&run, &DistributionRun::finished, &loop, &QEventLoop::quit);
    // The limit is set before start.
    run.setDevicesAtOnce(kDevicesAtOnce);
    run.start(sends);
    loop.exec();
    // One failed device is enough for exit 3.
    return failed == 0 ? kExitDone : kExitSomeDevicesFailed;
}
