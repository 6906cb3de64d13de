#pragma once

#include "SimulatorOptions.h"

#include <QHostAddress>
#include <QString>

#include <memory>
#include <vector>

class AddressBookDevice;
class SharedWorkers;
class SnmpAgent;

// The devices one process simulates, each with its address book service and SNMP agent. Many
// devices sit on consecutive addresses at one HTTP port and one SNMP port (the first device's,
// when the options ask for any free one), as a site's printers do, and share the threads that
// serve their requests; each keeps its own book, state file, panel lock and faults.
class SimulatedDevices
{
public:
    explicit SimulatedDevices(const SimulatorOptions& options);
    ~SimulatedDevices();
    SimulatedDevices(const SimulatedDevices&) = delete;
    SimulatedDevices& operator=(const SimulatedDevices&) = delete;

    // Starts every device's services. False, with the reason in *error, when one cannot start.
    bool start(QString* error);
    // Where the services listen, for the ready line: "http 127.0.0.1:80 snmp 127.0.0.1:161", and
    // for many devices the range of their addresses: "... devices 20 127.0.0.1-127.0.0.20".
    QString listeningText() const;

private:
    struct Device;

    QHostAddress addressOf(int index) const;
    DeviceOptions deviceOptionsOf(int index) const;
    bool startDevice(int index, QString* error);

    const SimulatorOptions m_options;
    // Declared before the devices: their services hand their requests to these threads until
    // they are gone.
    std::unique_ptr<SharedWorkers> m_workers;
    std::vector<std::unique_ptr<Device>> m_devices;
    quint16 m_httpPort = 0;
    quint16 m_snmpPort = 0;
};
