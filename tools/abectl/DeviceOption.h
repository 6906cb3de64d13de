#pragma once

#include "exchange/ConnectionType.h"

#include <QString>

class CAdrInputOutput;
class QCommandLineParser;

// The device a command talks to: --usb, or --net ADDRESS[:PORT].
struct DeviceChoice
{
    ConnectionType type = ConnectionType::None;
    QString host;     // network: an IPv4 address, an IPv6 address without brackets, or a host name
    quint16 port = 0; // network: 0 for the device's standard port

    bool isChosen() const { return type != ConnectionType::None; }
    // How messages and the audit log name the device: "usb", "192.0.2.7", "[2001:db8::1]:8080".
    QString label() const;
    // The address as the interface library takes it (an IPv6 address in brackets).
    QString libraryAddress() const;
};

// An address as written on the command line: "192.0.2.7", "192.0.2.7:8080", "[2001:db8::1]:8080",
// "2001:db8::1" or "printer.example:8080". False, with the reason in *error, for anything else.
bool parseNetworkAddress(const QString& text, QString& host, quint16& port, QString* error);

void addDeviceOptions(QCommandLineParser& parser);
// False, with the reason in *error, when both are given or the address is not one.
bool deviceFromOptions(const QCommandLineParser& parser, DeviceChoice& device, QString* error);

// Points the exchange at the device. False, with the reason in *error, when the library
// refuses the address.
bool connectDevice(CAdrInputOutput& exchange, const DeviceChoice& device, QString* error);
// Makes port the one every network device is reached at (0: the standard port).
void useNetworkPort(quint16 port);
