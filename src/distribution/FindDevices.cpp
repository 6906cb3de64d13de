/*
 * Runs one network search through a CVantor engine. It sets the community and the port, then makes
 * finds over IPv4 and IPv6 with SNMP kinds v1 and v2c. For each address a find returns, it asks
 * the engine for sysName and sysLocation before handing the device to the notify callback. One
 * Search object serves every find of the search, so its options and its list of reported devices
 * carry across all of them. A device that answers several finds is reported only once.
 */
#include "distribution/FindDevices.h"

#include "distribution/IpAddress.h"
#include "distribution/Vantor.h"

#include <QList>
#include <QNetworkInterface>

#include <cstring>

namespace
{
constexpr int kMinSearchSeconds = 1;
constexpr int kMaxSearchSeconds = 60;
// What the settings give for a search time outside 1 to 60 seconds.
constexpr int kDefaultSearchSeconds = 4;

class Search
{
public:
    Search(IDiscoveryNotify& notify, CVantor& engine, int searchSeconds)
        : m_notify(notify), m_engine(engine), m_searchSeconds(searchSeconds)
    {
        std::memset(&m_options, 0, sizeof(m_options));
        m_options.port = -1;
        m_options.resends = -1;
        m_options.maxAnswers = -1;
    }

    // One find call and the collection of its answers; returns the find's result.
    qint32 find(const QByteArray& target, qint32 ipVersion, qint32 kind, qint32 timeoutMs)
    {
        qint32 count = 0;
        const qint32 result =
            m_engine.findDeviceSnmpEx(target, ipVersion, kind, m_options, timeoutMs, &count);
        // Answers are read back only after a successful find; count says how many there are.
        if (result == kPswOk) {
            collect(count, ipVersion, kind);
        }
        return result;
    }

private:
    void collect(qint32 count, qint32 ipVersion, qint32 kind)
    {
        m_engine.findResetPosition();
        // Each answer costs its own initDeviceEx call, so the cancel flag is checked before every
        // one.
        for (qint32 i = 0; i < count && !m_engine.isCancelled(); ++i) {
            char address[kPswDeviceTextSize] = {};
            char model[kPswDeviceTextSize] = {};
            char description[kPswDeviceTextSize] = {};
            char reserved[kPswDeviceTextSize] = {};
            if (m_engine.getDeviceNext(address, model, description, reserved) != kPswOk) {
                return;
            }
            DiscoveredDevice device;
            device.address = text(address, sizeof(address));
            device.model = text(model, sizeof(model));
            // Compared case-insensitively, so a device that answers both the v1 and v2c finds is
            // reported once.
            if (device.address.isEmpty() || isReported(device.address)) {
                continue;
            }
            // The address bytes up to the first NUL, or the whole buffer when there is none.
            const QByteArray rawAddress(address, static_cast<qsizetype>(qstrnlen(address, sizeof(address))));
            // A device whose init fails is skipped rather than reported without a name.
            if (m_engine.initDeviceEx(rawAddress, ipVersion, kind, m_options, m_searchSeconds) != kPswOk) {
                continue;
            }
            m_engine.refreshOptions();
            device.name = optionValue(PSW_OPTION_SYS_NAME);
            device.location = optionValue(PSW_OPTION_SYS_LOCATION);
            // A cancel that arrives while the options are read drops this device unreported.
            if (m_engine.isCancelled()) {
                return;
            }
            // The index is the number reported before, e.g. 0 for the first device.
            m_notify.deviceFound(static_cast<int>(m_reported.size()), device);
            m_reported.append(device);
        }
    }

    bool isReported(const QString& address) const
    {
        for (const DiscoveredDevice& device : m_reported) {
            if (device.address.compare(address, Qt::CaseInsensitive) == 0) {
                return true;
            }
        }
        return false;
    }

    QString optionValue(const char* name)
    {
        char value[kPswOptionTextSize] = {};
        m_engine.getOptionValueString(name, value);
        return text(value, sizeof(value));
    }

    // A library's text need not be terminated within its buffer.
    static QString text(const char* buffer, std::size_t size)
    {
        return QString::fromLocal8Bit(buffer, static_cast<qsizetype>(qstrnlen(buffer, size)));
    }

    IDiscoveryNotify& m_notify;
    CVantor& m_engine;
    const int m_searchSeconds;
    PswSearchOptions m_options;
    QList<DiscoveredDevice> m_reported;
};
} // namespace

// True when any local address, loopback included, is IPv6.
bool isIpv6Available()
{
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress& address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv6Protocol) {
            return true;
        }
    }
    return false;
}

void FindDevices(IDiscoveryNotify& notify, CVantor& engine, int searchSeconds, const QString& communityName,
                 const QString& subnet, quint16 snmpPort)
{
    const bool ipv6Available = isIpv6Available();
    if (!engine.isOpen()) {
        return;
    }
    // A value outside 1 to 60, e.g. 0 or 90, becomes 4 seconds.
    if (searchSeconds < kMinSearchSeconds || searchSeconds > kMaxSearchSeconds) {
        searchSeconds = kDefaultSearchSeconds;
    }
    const QByteArray community = communityName.toLocal8Bit();
    // A search goes ahead only if both community settings succeed.
    if (engine.commandString(PSW_CMD_SET_COMMUNITY_FIND, community) != kPswOk
        || engine.commandString(PSW_CMD_SET_COMMUNITY_GET_OPTION, community) != kPswOk) {
        return;
    }
    // Agents listen on the standard port; only a search elsewhere (the simulator) says so.
    if (snmpPort != kPswStandardPort
        && engine.commandString(PSW_CMD_SET_PORT, QByteArray::number(snmpPort)) != kPswOk) {
        return;
    }

    bool subnetIsIpv6 = false;
    const bool subnetValid = IsValidIpAddress(subnet, &subnetIsIpv6);
    // A null target asks the local networks.
    const QByteArray target = subnet.isEmpty() ? QByteArray() : subnet.toLocal8Bit();
    Search search(notify, engine, searchSeconds);
    // A quarter of the search time per find, e.g. 4 s gives 1000 ms, so the up to four finds fill
    // the search time, not counting per-device inits.
    const qint32 timeoutMs = searchSeconds * 1000 / 4;

    // A non-empty subnet that is not a valid address makes no find at all.
    if (subnet.isEmpty() || (subnetValid && !subnetIsIpv6)) {
        for (const qint32 kind : {kPswKindSnmpV1, kPswKindSnmpV2c}) {
            if (!engine.isCancelled()) {
                search.find(target, kPswIpVersion4, kind, timeoutMs);
            }
        }
    }
    // IPv6 finds need a local IPv6 address and either no subnet or a valid IPv6 one.
    if (ipv6Available && (subnet.isEmpty() || (subnetValid && subnetIsIpv6)) && !engine.isCancelled()) {
        // A first find that could not be made at all (-1) leaves out the second.
        if (search.find(target, kPswIpVersion6, kPswKindSnmpV1, timeoutMs) != kPswNetworkError
            && !engine.isCancelled()) {
            search.find(target, kPswIpVersion6, kPswKindSnmpV2c, timeoutMs);
        }
    }
}
