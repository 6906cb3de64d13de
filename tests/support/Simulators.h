#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One simulated device as a test wants it.
struct SimulatedDevice
{
    QString address; // a loopback address, 127.0.0.x
    QString name;
    QString location;
    QString model = QStringLiteral("Pelmora Quillon518");
    QString community = QStringLiteral("public");
};

// Real mfpsim processes, one per device, all with their SNMP agent on one free UDP port so that a
// sweep of 127.0.0.0 reaches them. Stopped when the fleet goes.
class SimulatorFleet
{
public:
    SimulatorFleet() = default;
    ~SimulatorFleet();
    SimulatorFleet(const SimulatorFleet&) = delete;
    SimulatorFleet& operator=(const SimulatorFleet&) = delete;

    // Starts every device and waits for each one's ready line. False, with the reason in *error,
    // when one does not come up.
    bool start(const QList<SimulatedDevice>& devices, QString* error);
    void stopAll();
    quint16 snmpPort() const { return m_snmpPort; }

    // 127.0.0.<firstHost + i> for the i-th of count devices.
    static QList<SimulatedDevice> loopbackDevices(int count, int firstHost = 2);

private:
    bool startOnPort(const QList<SimulatedDevice>& devices, quint16 port, QString* error);

    std::vector<std::unique_ptr<QProcess>> m_processes;
    quint16 m_snmpPort = 0;
};
