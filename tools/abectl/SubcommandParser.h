#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

// One subcommand's parser: its description, --help, and the usage line "abectl <name> ...".
class SubcommandParser
{
public:
    SubcommandParser(QString name, const QString& description);

    QCommandLineParser& parser() { return m_parser; }

    // Parses the arguments (the subcommand's name first). An exit code when the command is
    // over already: the help was shown (0), or the command line is wrong (1, said on stderr).
    std::optional<int> parse(const QStringList& arguments);
    // Reports a wrong command line the parser could not see, and answers the usage exit code.
    int usageError(const QString& message) const;

private:
    QString m_name;
    QCommandLineParser m_parser;
};
