/*
 * Starts deviceCount devices one after another, each with an address book service and an SNMP
 * agent bound to consecutive addresses. The first device's bound ports, which may have been any
 * free ones, become every later device's ports. With more than one device, the descriptor limit is
 * raised, the state path becomes a folder with one file per device, and all HTTP servers share one
 * worker pool. start stops at the first device that fails, and the devices started before it keep
 * running.
 */
#include "SimulatedDevices.h"

#include "AddressBookDevice.h"
#include "SharedWorkers.h"
#include "SnmpAgent.h"

#include <QDir>

#include <sys/resource.h>

#include <algorithm>

namespace
{
// A request waits out the device's latency on its thread: enough threads for every device that
// a client writes at once, without a crowd for a thousand idle ones.
constexpr size_t kFewestWorkers = 8;
constexpr size_t kMostWorkers = 256;

// Every device holds a listening socket and an SNMP socket besides its connections: more than
// the usual soft limit of descriptors for a few hundred devices.
void allowEveryDescriptor()
{
    // The soft limit is only raised up to the hard limit, and a failure here is ignored: starting
    // then fails later, on some device's socket.
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}
} // namespace

struct SimulatedDevices::Device
{
    QHostAddress address;
    std::unique_ptr<AddressBookDevice> book;
    std::unique_ptr<SnmpAgent> agent;
};

SimulatedDevices::SimulatedDevices(const SimulatorOptions& options)
    : m_options(options), m_httpPort(options.device.httpPort), m_snmpPort(options.snmpPort)
{
    // Example: 3 devices get 8 workers, 100 get 100, and 1000 get 256. A single device gets no
    // shared workers and keeps httplib's own pool.
    if (m_options.deviceCount > 1)
        m_workers = std::make_unique<SharedWorkers>(
            std::clamp(static_cast<size_t>(m_options.deviceCount), kFewestWorkers, kMostWorkers));
}

SimulatedDevices::~SimulatedDevices() = default;

QHostAddress SimulatedDevices::addressOf(int index) const
{
    if (index == 0)
        return m_options.address;
    return QHostAddress(m_options.address.toIPv4Address() + static_cast<quint32>(index));
}

DeviceOptions SimulatedDevices::deviceOptionsOf(int index) const
{
    DeviceOptions options = m_options.device;
    options.httpPort = m_httpPort;
    if (m_options.deviceCount > 1 && !options.statePath.isEmpty())
        options.statePath =
            QDir(options.statePath).filePath(addressOf(index).toString() + QStringLiteral(".state"));
    return options;
}

bool SimulatedDevices::start(QString* error)
{
    if (m_options.deviceCount > 1) {
        allowEveryDescriptor();
        if (!m_options.device.statePath.isEmpty() && !QDir().mkpath(m_options.device.statePath)) {
            *error = QStringLiteral("cannot make the state folder %1").arg(m_options.device.statePath);
            return false;
        }
    }
    for (int index = 0; index < m_options.deviceCount; ++index) {
        if (!startDevice(index, error))
            return false;
    }
    return true;
}

bool SimulatedDevices::startDevice(int index, QString* error)
{
    auto device = std::make_unique<Device>();
    device->address = addressOf(index);
    const QString address = device->address.toString();
    device->book = std::make_unique<AddressBookDevice>(deviceOptionsOf(index), m_workers.get());
    // On failure the device is dropped unstored, and its unique_ptr frees it.
    if (!device->book->start(address, error))
        return false;
    const QString name = m_options.deviceCount > 1
                             ? QStringLiteral("%1-%2").arg(m_options.name).arg(index + 1)
                             : m_options.name;
    device->agent = std::make_unique<SnmpAgent>(
        m_options.community, SnmpIdentity{name, m_options.location, m_options.description, m_options.model});
    if (!device->agent->listen(device->address, m_snmpPort, error)) {
        *error = QStringLiteral("SNMP on %1:%2: %3").arg(address).arg(m_snmpPort).arg(*error);
        return false;
    }
    // The ports the first device was given are every other device's too.
    m_httpPort = device->book->port();
    m_snmpPort = device->agent->port();
    m_devices.push_back(std::move(device));
    return true;
}

QString SimulatedDevices::listeningText() const
{
    const QString first = addressOf(0).toString();
    // Read after start, this shows the ports actually bound, not 0.
    QString text = QStringLiteral("http %1:%2 snmp %1:%3").arg(first).arg(m_httpPort).arg(m_snmpPort);
    if (m_options.deviceCount > 1)
        text += QStringLiteral(" devices %1 %2-%3")
                    .arg(m_options.deviceCount)
                    .arg(first, addressOf(m_options.deviceCount - 1).toString());
    return text;
}
