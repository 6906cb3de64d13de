#pragma once

#include <QMap>

// The share table: maps server entry k (keys 1..slotCount) to the number of its folder-sharing
// record (0 = none). Keys from firstExtraKey on hold the numbers of sharing records the user kept
// when their server entry was deleted.
class CTblMap
{
public:
    static constexpr quint16 kSlotCount = 32;

    // Every key 1..32 maps to 0; no extra keys.
    CTblMap();

    void CopyFrom(const CTblMap* source);
    // Equal counters, equal values for the server keys and for the extra keys.
    bool IsEqual(const CTblMap* other) const;

    bool Lookup(quint16 key, quint16& value) const;
    void SetAt(quint16 key, quint16 value);
    // Stores value under the next extra key and counts it.
    void addExtra(quint16 value);

    quint16 slotCount = kSlotCount;
    quint16 firstExtraKey = kSlotCount + 1;
    quint16 extraCount = 0;

private:
    QMap<quint16, quint16> m_values;
};
