/*
 * Maps server entry numbers to sharing record numbers in one ordered map, with three public
 * counters that decide which keys count: server keys 1..slotCount, and extraCount extra keys from
 * firstExtraKey on. Lookup and SetAt work on the map directly, while IsEqual compares only the
 * keys the counters cover.
 */
#include "model/TblMap.h"

#include "model/ModelError.h"

CTblMap::CTblMap()
{
    // Seeding every server key with 0 makes Lookup succeed for keys 1..32 on a fresh table.
    for (quint16 key = 1; key <= kSlotCount; ++key)
        m_values.insert(key, 0);
}

void CTblMap::CopyFrom(const CTblMap* source)
{
    if (!source)
        throwModelError();
    if (source == this)
        return;
    slotCount = source->slotCount;
    firstExtraKey = source->firstExtraKey;
    extraCount = source->extraCount;
    m_values = source->m_values;
}

bool CTblMap::IsEqual(const CTblMap* other) const
{
    if (!other)
        return false;
    if (slotCount != other->slotCount || firstExtraKey != other->firstExtraKey
        || extraCount != other->extraCount)
        return false;
    // A key present in one table but absent in the other counts as different, even where both
    // would read 0.
    const auto sameValue = [this, other](quint16 key) {
        quint16 mine = 0;
        quint16 theirs = 0;
        const bool heldHere = Lookup(key, mine);
        const bool heldThere = other->Lookup(key, theirs);
        return heldHere == heldThere && mine == theirs;
    };
    for (quint16 key = 1; key <= slotCount && key < firstExtraKey; ++key) {
        if (!sameValue(key))
            return false;
    }
    for (quint16 extra = 0; extra < extraCount; ++extra) {
        if (!sameValue(static_cast<quint16>(firstExtraKey + extra)))
            return false;
    }
    return true;
}

bool CTblMap::Lookup(quint16 key, quint16& value) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.cend())
        return false;
    value = found.value();
    return true;
}

void CTblMap::SetAt(quint16 key, quint16 value)
{
    m_values.insert(key, value);
}

void CTblMap::addExtra(quint16 value)
{
    // Extras are appended. On a fresh table the first call stores under 33 and the next under 34.
    SetAt(static_cast<quint16>(firstExtraKey + extraCount), value);
    ++extraCount;
}
