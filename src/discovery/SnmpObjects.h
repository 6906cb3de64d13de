#pragma once

#include "discovery/SnmpMessage.h"

#include <cstdint>

// The objects a Quillon518 answers for discovery, and the port its agent listens on.
namespace snmp
{
constexpr std::uint16_t kStandardPort = 161;

inline const ObjectId kSysDescr{1, 3, 6, 1, 2, 1, 1, 1, 0};
inline const ObjectId kSysName{1, 3, 6, 1, 2, 1, 1, 5, 0};
inline const ObjectId kSysLocation{1, 3, 6, 1, 2, 1, 1, 6, 0};
// hrDeviceDescr of the first device entry: where printers give their make and model.
inline const ObjectId kModel{1, 3, 6, 1, 2, 1, 25, 3, 2, 1, 3, 1};
} // namespace snmp
