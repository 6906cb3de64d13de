#pragma once

#include "DeviceFaults.h"

#include <QCommandLineParser>
#include <QString>

// How the simulated device's address book service is set up from the command line.
struct DeviceOptions
{
    quint16 httpPort = 80; // 0: any free port, told on the ready line
    QString statePath;     // empty: the book lives in memory only
    QString bookPath;      // a JSON book to start from (BookJson.h); ":/mfpsim/demo-book.json" for --demo
    QString password;      // the panel lock password, four digits; empty for none
    bool control = false;  // serve the control endpoint
    DeviceFaults faults;
};

// What --help says about the service beyond its options.
QString deviceServiceDescription();
void addDeviceOptions(QCommandLineParser& parser);
// False, with the reason in *message, for a value the device cannot take.
bool readDeviceOptions(const QCommandLineParser& parser, DeviceOptions* options, QString* message);
