#pragma once

#include "DeviceOptions.h"
#include "discovery/SnmpObjects.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

// How the simulated devices are set up from the command line: one, or deviceCount on
// consecutive IPv4 addresses from address.
struct SimulatorOptions
{
    static constexpr int kMaxDevices = 4096;

    QHostAddress address{QHostAddress::LocalHost};
    int deviceCount = 1;
    quint16 snmpPort = snmp::kStandardPort;
    QString community = QStringLiteral("public");
    QString name = QStringLiteral("Quillon518");
    QString location;
    QString description = QStringLiteral("Pelmora Quillon518 multifunction printer");
    QString model = QStringLiteral("Pelmora Quillon518");
    DeviceOptions device; // the address book service
};

enum class ParseOutcome {
    Run,
    HelpShown, // the text to print is in *message; exit with success
    Failed,    // the reason is in *message; exit with failure
};

ParseOutcome parseSimulatorOptions(const QStringList& arguments, SimulatorOptions* options, QString* message);
