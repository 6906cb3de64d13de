#pragma once

#include <cstdint>

// How the library reaches devices: the ports of the two connections and the timeouts of every
// call. Set by the program from its settings; read by every device call, from any thread.
namespace DeviceConfig
{
struct Settings
{
    uint16_t networkPort = 80;
    uint16_t usbPort = 60000;
    uint32_t connectTimeoutMs = 3000;
    uint32_t readTimeoutMs = 10000;
};

void setPorts(uint16_t networkPort, uint16_t usbPort);
void setTimeouts(uint32_t connectMs, uint32_t readMs);
Settings current();
} // namespace DeviceConfig
