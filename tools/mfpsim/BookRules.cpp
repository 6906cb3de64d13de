#include "BookRules.h"

#include "abxchg/RecordFields.h"
#include "abxchg/RecordsById.h"
#include "abxchg/abxchgif.h"

#include <QList>

namespace
{
// A group kind, where its members are kept and which kind they name.
struct GroupLayout
{
    RecordKind kind;
    RecordKind memberKind;
    int countOffset;
    int membersOffset;
    int capacity;
};

const GroupLayout kGroupLayouts[] = {
    {RecordKind::FaxGroup, RecordKind::Fax, ABIF_FAXGROUP_COUNT, ABIF_FAXGROUP_MEMBERS,
     ABIF_FAXGROUP_CAPACITY},
    {RecordKind::EMailGroup, RecordKind::EMail, ABIF_EMAILGROUP_COUNT, ABIF_EMAILGROUP_MEMBERS,
     ABIF_EMAILGROUP_CAPACITY},
};

QList<quint16> membersOf(const uint8_t* record, const GroupLayout& layout)
{
    QList<quint16> members;
    const int count = qMin<int>(abif::readU16(record, layout.countOffset), layout.capacity);
    for (int i = 0; i < count; ++i)
        members.append(abif::readU16(record, layout.membersOffset + 2 * i));
    return members;
}

bool idsFit(const DataSet& records, RecordKind kind)
{
    std::set<quint16> seen;
    for (int i = 0; i < records.count(kind); ++i) {
        const quint16 id = abif::readU16(records.at(kind, i), 0);
        if (id < 1 || id > maxIdOfRecordKind(kind) || !seen.insert(id).second)
            return false;
    }
    return true;
}

bool membersFit(const DataSet& records, const GroupLayout& layout)
{
    for (int i = 0; i < records.count(layout.kind); ++i) {
        for (const quint16 member : membersOf(records.at(layout.kind, i), layout)) {
            if (member < 1 || member > maxIdOfRecordKind(layout.memberKind))
                return false;
        }
    }
    return true;
}

bool serverTypesFit(const DataSet& records)
{
    for (int i = 0; i < records.count(RecordKind::ServerAddress); ++i) {
        if (records.at(RecordKind::ServerAddress, i)[ABIF_SERVER_TYPE] > 1)
            return false;
    }
    return true;
}
} // namespace

int32_t checkDeviceRecords(const DataSet& records)
{
    if (records.count(RecordKind::MyFax) > 0 || records.count(RecordKind::MyFaxGroup) > 0)
        return ABIF_E_CORRUPT;
    for (const RecordKind kind : printerRecordKinds()) {
        if (!isSingleRecordKind(kind) && !idsFit(records, kind))
            return ABIF_E_CORRUPT;
    }
    for (const GroupLayout& layout : kGroupLayouts) {
        if (!membersFit(records, layout))
            return ABIF_E_CORRUPT;
    }
    return serverTypesFit(records) ? ABIF_OK : ABIF_E_CORRUPT;
}

void dropMissingMembers(DataSet& book)
{
    for (const GroupLayout& layout : kGroupLayouts) {
        const RecordMap entries = recordsById(book, layout.memberKind);
        RecordMap groups = recordsById(book, layout.kind);
        for (auto& entry : groups) {
            auto* record = reinterpret_cast<uint8_t*>(entry.second.data());
            QList<quint16> kept;
            for (const quint16 member : membersOf(record, layout)) {
                if (entries.count(member) != 0)
                    kept.append(member);
            }
            abif::writeU16(record, layout.countOffset, static_cast<quint16>(kept.size()));
            for (int i = 0; i < layout.capacity; ++i)
                abif::writeU16(record, layout.membersOffset + 2 * i, i < kept.size() ? kept.at(i) : 0);
        }
        book.setBytes(layout.kind, concatenated(groups));
    }
}

bool holdDelayedFaxEntries(const DataSet& current, DataSet& next, const std::set<quint16>& delayedIds)
{
    const RecordMap held = recordsById(current, RecordKind::Fax);
    RecordMap wanted = recordsById(next, RecordKind::Fax);
    bool changed = false;
    for (const quint16 id : delayedIds) {
        const auto before = held.find(id);
        const auto after = wanted.find(id);
        const bool same =
            (before == held.end() && after == wanted.end())
            || (before != held.end() && after != wanted.end() && before->second == after->second);
        if (same)
            continue;
        changed = true;
        if (before == held.end())
            wanted.erase(id);
        else
            wanted[id] = before->second;
    }
    if (changed)
        next.setBytes(RecordKind::Fax, concatenated(wanted));
    return changed;
}
