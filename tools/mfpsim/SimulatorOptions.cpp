#include "SimulatorOptions.h"

#include <QCommandLineParser>

ParseOutcome parseSimulatorOptions(const QStringList& arguments, SimulatorOptions* options, QString* message)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A simulated Pelmora Quillon518 for tests and demos.\n\n")
                                     + deviceServiceDescription());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption address(QStringLiteral("address"),
                                     QStringLiteral("The device's IP address (default 127.0.0.1)."),
                                     QStringLiteral("ip"), options->address.toString());
    const QCommandLineOption snmpPort(
        QStringLiteral("snmp-port"),
        QStringLiteral("UDP port of the SNMP agent (default %1; 0: any free port).").arg(snmp::kStandardPort),
        QStringLiteral("port"), QString::number(options->snmpPort));
    const QCommandLineOption community(
        QStringLiteral("community"), QStringLiteral("The SNMP community the agent answers (default public)."),
        QStringLiteral("name"), options->community);
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("sysName."), QStringLiteral("text"),
                                  options->name);
    const QCommandLineOption location(QStringLiteral("location"), QStringLiteral("sysLocation."),
                                      QStringLiteral("text"), options->location);
    const QCommandLineOption description(QStringLiteral("description"), QStringLiteral("sysDescr."),
                                         QStringLiteral("text"), options->description);
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("The model text."),
                                   QStringLiteral("text"), options->model);
    parser.addOptions({help, address, snmpPort, community, name, location, description, model});
    addDeviceOptions(parser);

    if (!parser.parse(arguments)) {
        *message = parser.errorText();
        return ParseOutcome::Failed;
    }
    if (parser.isSet(help)) {
        *message = parser.helpText();
        return ParseOutcome::HelpShown;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *message = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().constFirst());
        return ParseOutcome::Failed;
    }
    QHostAddress host;
    if (!host.setAddress(parser.value(address))) {
        *message = QStringLiteral("Not an IP address: %1").arg(parser.value(address));
        return ParseOutcome::Failed;
    }
    bool isNumber = false;
    const uint port = parser.value(snmpPort).toUInt(&isNumber);
    if (!isNumber || port > 65535) {
        *message = QStringLiteral("Not a port number: %1").arg(parser.value(snmpPort));
        return ParseOutcome::Failed;
    }
    if (!readDeviceOptions(parser, &options->device, message))
        return ParseOutcome::Failed;
    options->address = host;
    options->snmpPort = static_cast<quint16>(port);
    options->community = parser.value(community);
    options->name = parser.value(name);
    options->location = parser.value(location);
    options->description = parser.value(description);
    options->model = parser.value(model);
    return ParseOutcome::Run;
}
