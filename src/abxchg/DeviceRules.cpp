/*
 * Checks a decoded book against what the device can hold before it is handed out: no MyFax kinds,
 * unique ids within each kind's range, group members within their member kind's range, and server
 * types of 0 or 1. Any breach gives ABIF_E_CORRUPT, and the first failing check ends the run.
 */
#include "abxchg/DeviceRules.h"

#include "abxchg/RecordFields.h"
#include "abxchg/abxchgif.h"

#include <set>

namespace
{
bool idsFit(const DataSet& records, RecordKind kind)
{
    std::set<quint16> seen;
    for (int i = 0; i < records.count(kind); ++i) {
        // Each record's id is the 16-bit value at offset 0.
        const quint16 id = abif::readU16(records.at(kind, i), 0);
        // insert reports false for an id already seen, so two records with id 5 fail the kind.
        if (id < 1 || id > maxIdOfRecordKind(kind) || !seen.insert(id).second)
            return false;
    }
    return true;
}

bool membersFit(const DataSet& records, const DeviceGroupLayout& layout)
{
    for (int i = 0; i < records.count(layout.kind); ++i) {
        // Members are checked only against the id range here, not against the records present or
        // each other.
        for (const quint16 member : abif::readMembers(records.at(layout.kind, i), layout.record)) {
            if (member < 1 || member > maxIdOfRecordKind(layout.memberKind))
                return false;
        }
    }
    return true;
}

bool serverTypesFit(const DataSet& records)
{
    for (int i = 0; i < records.count(RecordKind::ServerAddress); ++i) {
        // A server type byte above 1 rejects the whole book.
        if (records.at(RecordKind::ServerAddress, i)[ABIF_SERVER_TYPE] > 1)
            return false;
    }
    return true;
}
} // namespace

const std::array<DeviceGroupLayout, 2>& deviceGroupLayouts()
{
    // Each layout pairs a group kind with the kind its members name and the layout that locates
    // the members; membersFit bounds members by memberKind.
    static const std::array<DeviceGroupLayout, 2> layouts = {{
        {RecordKind::FaxGroup, RecordKind::Fax, abif::kFaxGroupLayout},
        {RecordKind::EMailGroup, RecordKind::EMail, abif::kEMailGroupLayout},
    }};
    return layouts;
}

int32_t checkDeviceRecords(const DataSet& records)
{
    // Any MyFax or MyFaxGroup record at all marks the answer damaged.
    if (records.count(RecordKind::MyFax) > 0 || records.count(RecordKind::MyFaxGroup) > 0)
        return ABIF_E_CORRUPT;
    // Ids within the range and each held once bound every kind's count to its capacity.
    for (const RecordKind kind : printerRecordKinds()) {
        // Single-record kinds are skipped by the id check.
        if (!isSingleRecordKind(kind) && !idsFit(records, kind))
            return ABIF_E_CORRUPT;
    }
    for (const DeviceGroupLayout& layout : deviceGroupLayouts()) {
        if (!membersFit(records, layout))
            return ABIF_E_CORRUPT;
    }
    return serverTypesFit(records) ? ABIF_OK : ABIF_E_CORRUPT;
}
