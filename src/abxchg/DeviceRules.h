#pragma once

#include "abxchg/DataSet.h"
#include "abxchg/RecordFields.h"

#include <QList>

#include <array>
#include <cstdint>

// What the device's address book can hold: 200 fax entries, 6 fax groups, 100 e-mail entries, 10
// e-mail groups and 32 servers, each id within its kind's range and held once, subject and body
// of 50 and 200 characters (their records' sizes) and no PC Fax records. The device refuses
// what breaks these rules, and the library refuses a device answer that breaks them.

// A group kind of the device: its record's layout and the kind its members name.
struct DeviceGroupLayout
{
    RecordKind kind;
    RecordKind memberKind;
    const abif::GroupLayout& record;
};

const std::array<DeviceGroupLayout, 2>& deviceGroupLayouts();

// ABIF_OK, or ABIF_E_CORRUPT for records the device cannot hold. Group members are checked for
// their range only: a group may name an entry that a later step removes.
int32_t checkDeviceRecords(const DataSet& records);
