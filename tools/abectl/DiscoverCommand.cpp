/*
 * Implements discover. It checks the options into DiscoverySettings, makes sure the discovery
 * library loads, then runs a DeviceSearch inside a local QEventLoop until searchEnded quits it.
 * Each deviceFound signal either prints a compact JSON line at once or adds a row to a table that
 * is printed only after the loop ends.
 */
#include "CommandSession.h"
#include "Commands.h"
#include "Console.h"
#include "ExitCode.h"
#include "SubcommandParser.h"
#include "TextTable.h"
#include "distribution/DeviceSearch.h"
#include "distribution/LoadDiscoveryLibrary.h"
#include "distribution/Vantor.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{
// The upper bound of --timeout in seconds.
constexpr int kLongestSearchSeconds = 600;

// The text must parse whole as an int between 1 and largest: "4" passes, while "0", "-5", "4s" or
// "601" (against 600) fail. number is written even when the check fails.
bool positiveNumber(const QString& text, int largest, int& number)
{
    bool ok = false;
    number = text.toInt(&ok);
    return ok && number > 0 && number <= largest;
}
} // namespace

int runDiscover(const QStringList& arguments)
{
    SubcommandParser command(
        QStringLiteral("discover"),
        QStringLiteral("Search the network for devices by SNMP, as the program's search does, "
                       "and print one line per device found."));
    QCommandLineParser& parser = command.parser();
    parser.addOption({QStringLiteral("subnet"),
                      QStringLiteral("Search towards the broadcast ADDRESS (default: the local networks)."),
                      QStringLiteral("ADDRESS")});
    parser.addOption({QStringLiteral("timeout"), QStringLiteral("Search for SECONDS (default 4)."),
                      QStringLiteral("SECONDS"), QStringLiteral("4")});
    parser.addOption({QStringLiteral("community"), QStringLiteral("The SNMP community (default public)."),
                      QStringLiteral("NAME"), QStringLiteral("public")});
    parser.addOption({QStringLiteral("snmp-port"),
                      QStringLiteral("The port the agents answer on (default 161)."), QStringLiteral("PORT"),
                      QString::number(kStandardSnmpPort)});
    const QStringList formats = textOrJsonFormats();
    addFormatOption(parser, formats);
    if (const std::optional<int> done = command.parse(arguments))
        return *done;

    DiscoverySettings settings;
    int port = 0;
    // The timeout is written straight into the settings; on failure the command ends, so the value
    // is never used.
    if (!positiveNumber(parser.value(QStringLiteral("timeout")), kLongestSearchSeconds,
                        settings.discoveryTimeOut))
        return command.usageError(
            QStringLiteral("--timeout takes whole seconds from 1 to %1").arg(kLongestSearchSeconds));
    // The port is checked as an int and narrowed to quint16 only afterwards, so "70000" is refused
    // instead of wrapping around.
    if (!positiveNumber(parser.value(QStringLiteral("snmp-port")), 65535, port))
        return command.usageError(QStringLiteral("--snmp-port takes a port from 1 to 65535"));
    const QString format = parser.value(QStringLiteral("format"));
    // The format is checked by hand here, and any positional argument is refused with the same
    // message.
    if (!formats.contains(format) || !parser.positionalArguments().isEmpty())
        return command.usageError(QStringLiteral("discover takes no arguments, and --format text or json"));
    settings.snmpPort = static_cast<quint16>(port);
    settings.subnet = parser.value(QStringLiteral("subnet"));
    settings.communityName = parser.value(QStringLiteral("community"));

    // The search ends quietly without its library; the user must hear why nothing was found.
    CVantor probe;
    // The library is loaded from the program's own folder; without it the command fails with exit
    // 2 instead of reporting an empty search.
    if (!LoadDiscoveryLibrary(QCoreApplication::applicationDirPath(), &probe)) {
        printError(QStringLiteral("the discovery library is missing from %1: reinstall abectl")
                       .arg(QCoreApplication::applicationDirPath()));
        return kExitFailure;
    }
    DeviceSearch search;
    TextTable table;
    QEventLoop loop;
    // The handler captures format and table by reference; both live until the function returns,
    // after the loop. The row number the signal carries is ignored.
    QObject::connect(&search, &DeviceSearch::deviceFound, &loop, [&](int, const DiscoveredDevice& device) {
        if (format == QLatin1String("json"))
            writeOut(QJsonDocument(QJsonObject{{QStringLiteral("address"), device.address},
                                               {QStringLiteral("name"), device.name},
                                               {QStringLiteral("location"), device.location},
                                               {QStringLiteral("model"), device.model}})
                         .toJson(QJsonDocument::Compact)
                     + '\n');
        else
            table.addRow({device.address, device.name, device.location, device.model});
    });
    // Both connections are made before start, and the loop ends only on searchEnded.
    QObject::connect(&search, &DeviceSearch::searchEnded, &loop, &QEventLoop::quit);
    if (!search.start(settings)) {
        printError(QStringLiteral("the search could not start"));
        return kExitFailure;
    }
    loop.exec();
    // Rows are added only in text mode; in JSON mode each device was already printed as it was
    // found.
    writeOut(table.toText().toUtf8());
    // Finding no device still exits with 0.
    return kExitDone;
}
