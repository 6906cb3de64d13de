#include "abxchg/DeviceConfig.h"

#include <atomic>

namespace
{
std::atomic<uint16_t> g_networkPort{DeviceConfig::kDefaultNetworkPort};
std::atomic<uint16_t> g_usbPort{DeviceConfig::kDefaultUsbPort};
std::atomic<uint32_t> g_connectTimeoutMs{DeviceConfig::kDefaultConnectTimeoutMs};
std::atomic<uint32_t> g_readTimeoutMs{DeviceConfig::kDefaultReadTimeoutMs};
} // namespace

void DeviceConfig::setPorts(uint16_t networkPort, uint16_t usbPort)
{
    g_networkPort = networkPort;
    g_usbPort = usbPort;
}

uint16_t DeviceConfig::networkPort()
{
    return g_networkPort;
}

uint16_t DeviceConfig::usbPort()
{
    return g_usbPort;
}

void DeviceConfig::setTimeouts(uint32_t connectMs, uint32_t readMs)
{
    g_connectTimeoutMs = connectMs;
    g_readTimeoutMs = readMs;
}

uint32_t DeviceConfig::connectTimeoutMs()
{
    return g_connectTimeoutMs;
}

uint32_t DeviceConfig::readTimeoutMs()
{
    return g_readTimeoutMs;
}
