/*
 * Parses the simulator's command line into SimulatorOptions. The defaults shown in help are the
 * values already in *options. The device service's options are added to the same parser. Help is
 * answered before any value is checked. The address, SNMP port and device count are then checked
 * in turn. readDeviceOptions fills options->device, and the remaining simulator fields are written
 * only after it succeeds.
 */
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
    const QCommandLineOption devices(
        QStringLiteral("devices"),
        QStringLiteral("Simulate N devices (default 1, at most %1) on consecutive IPv4 addresses from "
                       "--address, all at one HTTP port and one SNMP port, each with its own book, "
                       "panel lock and faults; --state then names a folder that keeps one file per "
                       "device.")
            .arg(SimulatorOptions::kMaxDevices),
        QStringLiteral("N"), QString::number(options->deviceCount));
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
    parser.addOptions({help, address, devices, snmpPort, community, name, location, description, model});
    addDeviceOptions(parser);

    // Unknown options and options missing their value fail here.
    if (!parser.parse(arguments)) {
        *message = parser.errorText();
        return ParseOutcome::Failed;
    }
    // Checked before the values, so --help still prints help next to a bad value.
    if (parser.isSet(help)) {
        *message = parser.helpText();
        return ParseOutcome::HelpShown;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *message = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().constFirst());
        return ParseOutcome::Failed;
    }
    QHostAddress host;
    // IPv6 is accepted here, but only for a single device.
    if (!host.setAddress(parser.value(address))) {
        *message = QStringLiteral("Not an IP address: %1").arg(parser.value(address));
        return ParseOutcome::Failed;
    }
    bool isNumber = false;
    const uint port = parser.value(snmpPort).toUInt(&isNumber);
    // Zero passes and asks for any free port. Example: "70000" is a number but above 65535, so it
    // is refused.
    if (!isNumber || port > 65535) {
        *message = QStringLiteral("Not a port number: %1").arg(parser.value(snmpPort));
        return ParseOutcome::Failed;
    }
    const int deviceCount = parser.value(devices).toInt(&isNumber);
    if (!isNumber || deviceCount < 1 || deviceCount > SimulatorOptions::kMaxDevices) {
        *message = QStringLiteral("--devices takes a number from 1 to %1").arg(SimulatorOptions::kMaxDevices);
        return ParseOutcome::Failed;
    }
    if (deviceCount > 1
        && (host.protocol() != QAbstractSocket::IPv4Protocol
            || quint64(host.toIPv4Address()) + quint64(deviceCount - 1) > 0xFFFFFFFFu)) {
        *message = QStringLiteral("--devices needs an IPv4 --address with room for %1 addresses after it")
                       .arg(deviceCount);
        return ParseOutcome::Failed;
    }
    if (!readDeviceOptions(parser, &options->device, message))
        return ParseOutcome::Failed;
    options->address = host;
    options->deviceCount = deviceCount;
    options->snmpPort = static_cast<quint16>(port);
    options->community = parser.value(community);
    options->name = parser.value(name);
    options->location = parser.value(location);
    options->description = parser.value(description);
    options->model = parser.value(model);
    return ParseOutcome::Run;
}
