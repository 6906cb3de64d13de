/*
 * Queues addresses and runs one DeviceSearch at a time with the address as its subnet, turning a
 * matching deviceFound into nameFound. m_asked holds the address under way; searchEnded clears it
 * and moves to the next.
 */
#include "distribution/DeviceNameQuery.h"

#include "distribution/DeviceSearch.h"

DeviceNameQuery::DeviceNameQuery(const DiscoverySettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_search(new DeviceSearch(this))
{
    m_search->setObjectName(QStringLiteral("deviceNameSearch"));
    connect(m_search, &DeviceSearch::deviceFound, this, [this](int, const DiscoveredDevice& device) {
        // A broadcast address draws answers from other devices: only the asked one names itself.
        if (!device.name.isEmpty() && device.address.compare(m_asked, Qt::CaseInsensitive) == 0)
            emit nameFound(m_asked, device.name);
    });
    connect(m_search, &DeviceSearch::searchEnded, this, [this] {
        m_asked.clear();
        askNext();
    });
}

void DeviceNameQuery::ask(const QString& address)
{
    // A search towards an IPv4 address ending in ".0" sweeps its whole network.
    const bool sweep = !address.contains(u':') && address.endsWith(QLatin1String(".0"));
    // Ignores an address that is already waiting or being asked.
    if (address.isEmpty() || sweep || address == m_asked || m_waiting.contains(address))
        return;
    m_waiting.append(address);
    if (!m_search->isRunning())
        askNext();
}

void DeviceNameQuery::stop()
{
    m_waiting.clear();
    m_search->stop();
    m_asked.clear();
}

void DeviceNameQuery::askNext()
{
    while (!m_waiting.isEmpty()) {
        DiscoverySettings aimed = m_settings;
        aimed.subnet = m_waiting.takeFirst();
        m_asked = aimed.subnet;
        // A search that will not start is passed over for the next address.
        if (m_search->start(aimed))
            return;
    }
    m_asked.clear();
}
