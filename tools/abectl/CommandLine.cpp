/*
 * Dispatches abectl's first argument to one of the subcommands in a fixed table, or prints the
 * usage text built from that same table. Each entry pairs the typed name, its run function and a
 * one-line summary, so an entry added to the table is both reachable and listed in the help.
 */
#include "CommandLine.h"

#include "Commands.h"
#include "Console.h"
#include "ExitCode.h"

namespace
{
struct Subcommand
{
    const char* name;
    int (*run)(const QStringList&);
    const char* summary;
};

constexpr Subcommand kSubcommands[] = {
    {"read", &runRead, "print a device's or a PC Fax file's book as JSON or CSV"},
    {"diff", &runDiff, "print the differences between two books"},
    {"write", &runWrite, "write a book to a device, differences only (--dry-run: print them)"},
    {"import", &runImport, "import a CSV, vCard or LDIF file into a book"},
    {"export", &runExport, "export a book's entries as CSV"},
    {"backup", &runBackup, "back up a device's book"},
    {"restore", &runRestore, "restore a backup to a device"},
    {"discover", &runDiscover, "search the network for devices"},
    {"distribute", &runDistribute, "send one book to many devices at once"},
    {"log", &runLog, "print the audit log of device writes"},
};

QString overview()
{
    QString text = QStringLiteral("Usage: abectl COMMAND [options] [arguments]\n\n"
                                  "The Quillon518's address books from the command line.\n\nCommands:\n");
    // Names are padded to 12 columns so the summaries line up: "read" gets eight spaces after it.
    // A name of 12 or more characters is not cut, and its summary follows it directly.
    for (const Subcommand& subcommand : kSubcommands)
        text += QStringLiteral("  %1%2\n")
                    .arg(QString::fromLatin1(subcommand.name).leftJustified(12),
                         QLatin1String(subcommand.summary));
    text += QStringLiteral(
        "\n'abectl COMMAND --help' tells a command's options. Exit codes: 0 done, 1 usage, "
        "2 device or file failure, 3 some devices failed, 4 device's book changed meanwhile. See "
        "abectl(1).\n");
    return text;
}
} // namespace

int runCommandLine(const QStringList& arguments)
{
    // arguments[0] is the program's name. value() gives an empty string when no command follows,
    // which the error below reports as no command given.
    const QString name = arguments.value(1);
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        writeOut(overview().toUtf8());
        return kExitDone;
    }
    for (const Subcommand& subcommand : kSubcommands) {
        if (name == QLatin1String(subcommand.name))
            return subcommand.run(arguments.mid(1));
    }
    printError(name.isEmpty() ? QStringLiteral("no command given: see 'abectl --help'")
                              : QStringLiteral("unknown command '%1': see 'abectl --help'").arg(name));
    return kExitUsage;
}
