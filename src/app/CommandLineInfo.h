#pragma once

#include "exchange/ConnectionType.h"

#include <QString>
#include <QStringList>

// The program's command line: the switch NET followed by the device address, or the switch USB,
// each after "/" or "-", choose the device connection; any other parameter names a PC Fax address
// book file to open.
class CABECommandLineInfo
{
public:
    enum ShellCommand {
        FileNew,
        FileOpen,
    };

    virtual ~CABECommandLineInfo() = default;

    // Takes the parameters after the program name.
    void parseCommandLine(const QStringList& parameters);
    // One parameter, with its leading "/" or "-" removed; isFlag tells whether one was there.
    void ParseParameter(const QString& param, bool isFlag, bool isLast);

    // Set by the network switch: the next parameter is the address.
    bool expectAddress = false;
    // Usb or Network when a switch named one.
    ConnectionType connectionType = ConnectionType::None;
    QString address;

    // What the program does with its document at start: a new one, or the file named.
    ShellCommand m_shellCommand = FileNew;
    QString m_fileName;

private:
    bool m_afterNetworkSwitch = false;
};
