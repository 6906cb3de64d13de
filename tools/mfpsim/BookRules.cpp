#include "BookRules.h"

#include "abxchg/DeviceRules.h"
#include "abxchg/RecordFields.h"
#include "abxchg/RecordsById.h"

void dropMissingMembers(DataSet& book)
{
    for (const DeviceGroupLayout& layout : deviceGroupLayouts()) {
        const RecordMap entries = recordsById(book, layout.memberKind);
        RecordMap groups = recordsById(book, layout.kind);
        for (auto& entry : groups) {
            auto* record = reinterpret_cast<uint8_t*>(entry.second.data());
            QList<quint16> kept;
            for (const quint16 member : abif::readMembers(record, layout.record)) {
                if (entries.count(member) != 0)
                    kept.append(member);
            }
            abif::writeMembers(record, layout.record, kept);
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
