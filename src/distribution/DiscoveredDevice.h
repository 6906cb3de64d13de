#pragma once

#include <QMetaType>
#include <QString>

// One device found by a network search.
struct DiscoveredDevice
{
    QString name;     // the device's sysName
    QString location; // the device's sysLocation
    QString model;    // the model text it answered the search with
    QString address;  // its IP address, as the discovery library reported it
};

Q_DECLARE_METATYPE(DiscoveredDevice)
