#pragma once

#include "abxchg/AbifDestinationList.h"
#include "abxchg/abxchgif.h"
#include "support/DeviceSimulator.h"

// Makes the printer book of set the simulator's own, the way distribution replaces a device's
// book, so that a benchmark starts from a device that holds it. False when the device refused it.
inline bool writeBookToSimulator(const DeviceSimulator& device, AbifDataHandle set)
{
    AbifDestinationList destinations;
    destinations.add(0, device.address().toStdU16String(), ABIF_NO_PASSWORD);
    Abif_SetDevicePorts(device.port(), 60000);
    return AbifDevice_WriteData(device.deviceId().c_str(), set, 8, destinations.records(), 1) == ABIF_OK;
}
