/*
 * Holds the process-wide device settings behind one mutex, so each setter replaces its pair
 * together and current() hands any thread a consistent copy.
 */
#include "abxchg/DeviceConfig.h"

#include <mutex>

namespace
{
std::mutex g_lock;
DeviceConfig::Settings g_settings;
} // namespace

void DeviceConfig::setPorts(uint16_t networkPort, uint16_t usbPort)
{
    const std::lock_guard<std::mutex> guard(g_lock);
    g_settings.networkPort = networkPort;
    g_settings.usbPort = usbPort;
}

void DeviceConfig::setTimeouts(uint32_t connectMs, uint32_t readMs)
{
    const std::lock_guard<std::mutex> guard(g_lock);
    g_settings.connectTimeoutMs = connectMs;
    g_settings.readTimeoutMs = readMs;
}

DeviceConfig::Settings DeviceConfig::current()
{
    const std::lock_guard<std::mutex> guard(g_lock);
    // Returned by value while locked, so later setter calls never change the caller's copy.
    return g_settings;
}
