#pragma once

#include <QList>

#include <memory>

// An owning map from a 16-bit id to an item. Stored items are never changed in place: storing
// replaces the item, so copies of a map share their unchanged items (and, until one of them is
// changed, their whole table). That keeps the ten states of the edit history at little more than
// the memory of one, while each copy behaves as a value.
template <class T> class CAdrMap
{
public:
    using ItemPtr = std::shared_ptr<const T>;

    // The item held under id, or null.
    const T* Lookup(quint16 id) const { return id < m_slots.size() ? m_slots.at(id).get() : nullptr; }
    // The shared handle of the item held under id, or null; storing it elsewhere shares the item.
    ItemPtr lookupShared(quint16 id) const { return id < m_slots.size() ? m_slots.at(id) : ItemPtr(); }

    // Stores item under id, replacing what was held there.
    void SetAt(quint16 id, ItemPtr item)
    {
        if (!item) {
            removeKey(id);
            return;
        }
        if (id >= m_slots.size())
            m_slots.resize(id + 1);
        if (!m_slots.at(id))
            ++m_count;
        m_slots[id] = std::move(item);
    }
    void removeKey(quint16 id)
    {
        if (id < m_slots.size() && m_slots.at(id)) {
            m_slots[id].reset();
            --m_count;
        }
    }
    void removeAll()
    {
        m_slots.clear();
        m_count = 0;
    }

    int getCount() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    // True when both maps still share one table, and so hold the very same items.
    bool sharesTableWith(const CAdrMap& other) const
    {
        return m_slots.constData() == other.m_slots.constData() && m_slots.size() == other.m_slots.size();
    }
    // One past the largest id the table has room for; ids at or above it hold nothing.
    quint16 idLimit() const { return static_cast<quint16>(m_slots.size()); }

private:
    QList<ItemPtr> m_slots;
    int m_count = 0;
};
