#include "support/Simulators.h"

#include "support/DeviceSimulator.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QUdpSocket>

namespace
{
constexpr int kPortAttempts = 5;

// A port nobody uses on the loopback network right now. Another test may take it before the
// simulators do; then the fleet tries again with another one.
quint16 freeUdpPort()
{
    QUdpSocket probe;
    // Without this the bind asks for the system's proxy settings, on a thread Qt never frees.
    probe.setProxy(QNetworkProxy::NoProxy);
    return probe.bind(QHostAddress::LocalHost, 0) ? probe.localPort() : 0;
}
} // namespace

SimulatorFleet::~SimulatorFleet()
{
    stopAll();
}

QList<SimulatedDevice> SimulatorFleet::loopbackDevices(int count, int firstHost)
{
    QList<SimulatedDevice> devices;
    for (int i = 0; i < count; ++i) {
        SimulatedDevice device;
        device.address = QStringLiteral("127.0.0.%1").arg(firstHost + i);
        device.name = QStringLiteral("Quillon %1").arg(i + 1);
        device.location = QStringLiteral("Floor %1").arg(i + 1);
        devices.append(device);
    }
    return devices;
}

bool SimulatorFleet::start(const QList<SimulatedDevice>& devices, QString* error)
{
    for (int attempt = 0; attempt < kPortAttempts; ++attempt) {
        const quint16 port = freeUdpPort();
        if (port != 0 && startOnPort(devices, port, error)) {
            m_snmpPort = port;
            return true;
        }
        stopAll();
    }
    return false;
}

bool SimulatorFleet::startOnPort(const QList<SimulatedDevice>& devices, quint16 port, QString* error)
{
    // All start at once and are then waited for, so a large fleet comes up in the time of one.
    for (const SimulatedDevice& device : devices) {
        auto process = std::make_unique<QProcess>();
        process->setProgram(QStringLiteral(ABE_MFPSIM_PATH));
        process->setArguments({QStringLiteral("--address"), device.address, QStringLiteral("--port"),
                               QStringLiteral("0"), QStringLiteral("--snmp-port"), QString::number(port),
                               QStringLiteral("--community"), device.community, QStringLiteral("--name"),
                               device.name, QStringLiteral("--location"), device.location,
                               QStringLiteral("--model"), device.model});
        process->start();
        m_processes.push_back(std::move(process));
    }
    for (const std::unique_ptr<QProcess>& process : m_processes) {
        QByteArray readyLine;
        if (!waitForSimulatorReady(*process, readyLine, error)) {
            return false;
        }
    }
    return true;
}

void SimulatorFleet::stopAll()
{
    for (const std::unique_ptr<QProcess>& process : m_processes) {
        process->terminate();
    }
    for (const std::unique_ptr<QProcess>& process : m_processes) {
        stopSimulator(*process);
    }
    m_processes.clear();
}
