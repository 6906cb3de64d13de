#pragma once

#include "discovery/PswApi.h"
#include "distribution/DiscoveredDevice.h"

#include <QString>

class CVantor;

// Who hears of the devices a search finds.
class IDiscoveryNotify
{
public:
    virtual ~IDiscoveryNotify() = default;
    // One new device. `reported` is the number of devices reported before it in this search.
    // Returns once the receiver has handled the device; the search waits for it.
    virtual void deviceFound(int reported, const DiscoveredDevice& device) = 0;
};

// Whether this machine has an IPv6 address on any interface.
bool isIpv6Available();

// One network search with an engine whose session is open: IPv4 finds towards the subnet address
// (the local networks when it is empty), then IPv6 finds when IPv6 is available and the subnet
// address is empty or an IPv6 address. Each find waits a quarter of the search time. Every device
// that answers and can be queried is reported once (addresses compared without regard to case).
// A cancel of the engine ends the search at the next check.
void FindDevices(IDiscoveryNotify& notify, CVantor& engine, int searchSeconds, const QString& communityName,
                 const QString& subnet, quint16 snmpPort = kPswStandardPort);
