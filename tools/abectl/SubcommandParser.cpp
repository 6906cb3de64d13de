#include "SubcommandParser.h"

#include "Console.h"
#include "ExitCode.h"

SubcommandParser::SubcommandParser(QString name, const QString& description) : m_name(std::move(name))
{
    m_parser.setApplicationDescription(description);
    m_parser.addHelpOption();
    // Options follow the files in scripts as often as they precede them.
    m_parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
}

std::optional<int> SubcommandParser::parse(const QStringList& arguments)
{
    if (!m_parser.parse(arguments))
        return usageError(m_parser.errorText());
    if (m_parser.isSet(QStringLiteral("help"))) {
        // The parser names the program by its path; the reader needs the subcommand.
        QString help = m_parser.helpText();
        const qsizetype usageEnd = help.indexOf(QLatin1String(" [options]"));
        if (help.startsWith(QLatin1String("Usage: ")) && usageEnd > 0)
            help.replace(7, usageEnd - 7, QStringLiteral("abectl ") + m_name);
        writeOut(help.toUtf8());
        return kExitDone;
    }
    return std::nullopt;
}

int SubcommandParser::usageError(const QString& message) const
{
    printError(QStringLiteral("%1: %2\nSee 'abectl %1 --help'.").arg(m_name, message));
    return kExitUsage;
}
