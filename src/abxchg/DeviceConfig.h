#pragma once

#include <cstdint>

// How the library reaches devices: the ports of the two connections and the timeouts of every
// call. Set by the program from its settings; read by every device call, from any thread.
namespace DeviceConfig
{
constexpr uint16_t kDefaultNetworkPort = 80;
constexpr uint16_t kDefaultUsbPort = 60000;
constexpr uint32_t kDefaultConnectTimeoutMs = 3000;
constexpr uint32_t kDefaultReadTimeoutMs = 10000;

void setPorts(uint16_t networkPort, uint16_t usbPort);
uint16_t networkPort();
uint16_t usbPort();

void setTimeouts(uint32_t connectMs, uint32_t readMs);
uint32_t connectTimeoutMs();
uint32_t readTimeoutMs();
} // namespace DeviceConfig
