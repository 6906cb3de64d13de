#pragma once

#include "support/DeviceTestSupport.h"

// Real simulated devices that answer a distribution every way, all on one port as the library
// reaches every destination on the network port: one that takes the book, one locked with the
// panel password 0042, one whose scanner is busy (changeable through its control endpoint), one
// whose fax 3 waits for a delayed start, and an address where nobody listens.
struct DistributionDevices
{
    // Starts them and points the library at their port.
    ::testing::AssertionResult start()
    {
        ::testing::AssertionResult started = startSimulator(taking, {}, 0);
        const quint16 port = taking.port();
        locked.setPanelPassword(QStringLiteral("0042"));
        if (started)
            started = startSimulator(locked, {}, 1, port);
        if (started)
            started = startSimulator(busy, {QStringLiteral("--scanner-busy"), QStringLiteral("--control")}, 3,
                                     port);
        if (started)
            started = startSimulator(
                delayed, {QStringLiteral("--demo"), QStringLiteral("--delayed-fax-ids"), QStringLiteral("3")},
                4, port);
        if (started && Abif_SetDevicePorts(port, 60000) != ABIF_OK)
            return ::testing::AssertionFailure() << "the port was refused";
        return started;
    }

    static QString downAddress() { return testAddress(2); }

    DeviceSimulator taking;
    DeviceSimulator locked;
    DeviceSimulator busy;
    DeviceSimulator delayed;
};
