#pragma once

#include "discovery/NetworkTargets.h"
#include "discovery/PswApi.h"
#include "discovery/SnmpMessage.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// One session of the discovery library: its settings, the answers of its last find and the
// values of the device it last queried.
class DiscoverySession
{
public:
    DiscoverySession();

    std::int32_t command(const std::string& command, const std::string& value);
    // Safe from any thread: ends the running find or query and refuses every later one.
    void cancel() { m_cancelled = true; }

    std::int32_t find(const std::string& address, std::int32_t ipVersion, std::int32_t kind,
                      const PswSearchOptions& options, std::int32_t timeoutMs, std::int32_t* count);
    std::int32_t resetPosition();
    std::int32_t nextAnswer(char* address, char* model, char* description, char* reserved);
    std::int32_t initDevice(const std::string& address, std::int32_t ipVersion, std::int32_t kind,
                            const PswSearchOptions& options, std::int32_t seconds);
    std::int32_t refreshOptions();
    std::int32_t optionValue(const std::string& name, char* value);

private:
    struct Answer
    {
        Endpoint from;
        std::string address;
        std::string model;
        std::string description;
    };

    // The values of PSW_OPTION_* in this order.
    enum OptionIndex {
        kOptionSysName,
        kOptionSysLocation,
        kOptionSysDescr,
        kOptionModel,
        kOptionCount,
    };

    std::int32_t queryDevice();
    std::uint16_t portOf(const PswSearchOptions& options) const;
    std::int32_t nextRequestId();

    // Held by every call but a cancel, so that a second thread waits instead of racing.
    std::mutex m_mutex;
    std::atomic<bool> m_cancelled{false};

    std::string m_findCommunity;
    std::string m_optionCommunity;
    std::uint16_t m_port;
    std::int32_t m_lastRequestId;

    std::vector<Answer> m_answers;
    std::size_t m_position = 0;

    bool m_hasDevice = false;
    Endpoint m_device;
    snmp::Version m_deviceVersion = snmp::Version::V1;
    int m_deviceTimeoutMs = 0;
    int m_deviceResends = 0;
    std::array<std::string, kOptionCount> m_values;
};
