/*
 * Implements the log subcommand. It parses the device, time and format options, reads the matching
 * audit entries from AuditLog, and prints each one either as a JSON line or as a row of a text
 * table. The since and until bounds come from parseTime; a bound that is not given stays a null
 * QDateTime and is passed to read as it is. Rows are gathered first and the table is printed only
 * after the loop, because column widths depend on every row.
 */
#include "CommandSession.h"
#include "Commands.h"
#include "Console.h"
#include "ExitCode.h"
#include "SubcommandParser.h"
#include "TextTable.h"
#include "exchange/AuditLog.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace
{
// A time on the command line: an ISO date and time, or a date (its first moment, or with
// endOfDay its last), local time unless a zone is given.
bool parseTime(const QString& text, bool endOfDay, QDateTime& time)
{
    // A text that QDateTime's ISO parser accepts is used as it is; only when that fails is the
    // text read as a date alone.
    time = QDateTime::fromString(text, Qt::ISODate);
    if (time.isValid())
        return true;
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        return false;
    // The day's first or last moment in local time, so an --until date still includes writes made
    // late that day.
    time = endOfDay ? date.endOfDay() : date.startOfDay();
    return true;
}

// One "kind +added ~changed -removed" group per kind, in the QMap's sorted key order, joined by ",
// ". For example, key "fax" with 2 added, 1 changed and 0 removed gives "fax +2 ~1 -0". An empty
// map gives "-".
QString countsText(const QMap<QString, KindCounts>& counts)
{
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts.append(QStringLiteral("%1 +%2 ~%3 -%4")
                         .arg(it.key())
                         .arg(it.value().added)
                         .arg(it.value().changed)
                         .arg(it.value().removed));
    return parts.isEmpty() ? QStringLiteral("-") : parts.join(QStringLiteral(", "));
}
} // namespace

int runLog(const QStringList& arguments)
{
    SubcommandParser command(
        QStringLiteral("log"),
        QStringLiteral("Print the audit log: every write to a device by the program or by "
                       "abectl, oldest first, with the snapshot that `abectl restore --snapshot` "
                       "puts back."));
    QCommandLineParser& parser = command.parser();
    parser.addOption({QStringLiteral("device"),
                      QStringLiteral("Only the writes to DEVICE (its address or name)."),
                      QStringLiteral("DEVICE")});
    parser.addOption({QStringLiteral("since"),
                      QStringLiteral("Only the writes from TIME on (ISO date or time)."),
                      QStringLiteral("TIME")});
    parser.addOption({QStringLiteral("until"),
                      QStringLiteral("Only the writes up to TIME (a date: to its end)."),
                      QStringLiteral("TIME")});
    const QStringList formats = textOrJsonFormats();
    addFormatOption(parser, formats);
    // parse answers an exit code when help was shown or the command line did not parse; in both
    // cases the command ends here.
    if (const std::optional<int> done = command.parse(arguments))
        return *done;

    QDateTime since;
    QDateTime until;
    if (parser.isSet(QStringLiteral("since"))
        && !parseTime(parser.value(QStringLiteral("since")), false, since))
        return command.usageError(
            QStringLiteral("--since takes a date or time such as 2024-05-01 or 2024-05-01T08:00"));
    if (parser.isSet(QStringLiteral("until"))
        && !parseTime(parser.value(QStringLiteral("until")), true, until))
        return command.usageError(
            QStringLiteral("--until takes a date or time such as 2024-05-31 or 2024-05-31T18:00"));
    const QString format = parser.value(QStringLiteral("format"));
    // QCommandLineParser does not restrict an option's value, so the format is checked here
    // against the accepted list; stray positional arguments are refused in the same step.
    if (!formats.contains(format) || !parser.positionalArguments().isEmpty())
        return command.usageError(QStringLiteral("log takes no arguments, and --format text or json"));

    const AuditLog log;
    // When --device is not set, value() gives an empty string.
    const QList<AuditEntry> entries = log.read(parser.value(QStringLiteral("device")), since, until);
    TextTable table;
    for (const AuditEntry& entry : entries) {
        if (format == QLatin1String("json")) {
            writeOut(AuditLog::toJsonLine(entry));
            continue;
        }
        // Times are shown in UTC whatever zone the entry carries, so rows sort and compare by eye.
        // The device column is the address, followed by the name in parentheses when there is one.
        table.addRow({entry.time.toUTC().toString(Qt::ISODate), entry.user,
                      entry.source + QLatin1Char(' ') + entry.command,
                      entry.deviceName.isEmpty()
                          ? entry.deviceAddress
                          : entry.deviceAddress + QStringLiteral(" (") + entry.deviceName + QLatin1Char(')'),
                      entry.result, countsText(entry.counts),
                      entry.snapshot.isEmpty() ? QStringLiteral("-") : entry.snapshot});
    }
    // In JSON mode no rows are added, so this writes the empty text of an empty table.
    writeOut(table.toText().toUtf8());
    // Success even when no entry matched.
    return kExitDone;
}
