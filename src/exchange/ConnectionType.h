#pragma once

// How the printer is reached. The settings and the interface library keep the numbers; the
// program converts at those borders only.
enum class ConnectionType : int {
    None = -1, // not chosen yet
    Usb = 0,
    Network = 1,
    Offline = 2,
};

// Whether the connection reaches a device at all.
constexpr bool isDeviceConnection(ConnectionType type)
{
    return type == ConnectionType::Usb || type == ConnectionType::Network;
}

// The number the settings store, and the type a stored number stands for (None for any other).
constexpr int connectionNumber(ConnectionType type)
{
    return static_cast<int>(type);
}

constexpr ConnectionType connectionFromNumber(int number)
{
    return number >= 0 && number <= 2 ? static_cast<ConnectionType>(number) : ConnectionType::None;
}
