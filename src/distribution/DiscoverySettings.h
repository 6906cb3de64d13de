#pragma once

#include <QString>

// The port SNMP agents listen on unless the search is told otherwise (the discovery interface's
// standard port; DeviceSearch.cpp checks that the two agree).
constexpr quint16 kStandardSnmpPort = 161;

// What a search asks for: the settings DiscoveryTimeOut, CommunityName and Subnet, and the port
// of the agents.
struct DiscoverySettings
{
    int discoveryTimeOut = 4; // seconds
    QString communityName;
    QString subnet;
    quint16 snmpPort = kStandardSnmpPort;
};
