#pragma once

#include "distribution/DiscoverySettings.h"

#include <QObject>
#include <QStringList>

class DeviceSearch;

// Asks devices known only by their address for their names, one address at a time, by a search
// aimed at that address alone (the agent's sysName, as a network search reports it). Addresses
// asked while a question runs wait their turn; a device that does not answer within the search
// time is passed over. Deleting the object stops the question under way.
class DeviceNameQuery : public QObject
{
    Q_OBJECT

public:
    // settings give the community, the agents' port and the time to wait; their subnet is not used.
    explicit DeviceNameQuery(const DiscoverySettings& settings, QObject* parent = nullptr);

    void setSettings(const DiscoverySettings& settings) { m_settings = settings; }
    void ask(const QString& address);
    // Drops the addresses not yet asked and ends the question under way; no name follows.
    void stop();

signals:
    void nameFound(const QString& address, const QString& name);

private:
    void askNext();

    DiscoverySettings m_settings;
    DeviceSearch* m_search;
    QStringList m_waiting;
    QString m_asked;
};
