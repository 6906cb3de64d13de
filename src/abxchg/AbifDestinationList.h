#pragma once

#include "abxchg/abxchgif.h"

#include <cstring>
#include <string>
#include <vector>

// Builds the destinations of AbifDevice_WriteData: one block holding the records, then their
// address texts, each record pointing at its text by an offset from itself. The block is laid
// out anew whenever a destination is added, so records() is valid until the next add().
class AbifDestinationList
{
public:
    // password: 0-9999, or ABIF_NO_PASSWORD. False, with nothing added, for an address that is
    // empty, holds a NUL or does not fit the library's text buffer.
    bool add(uint32_t rowIndex, const std::u16string& address, uint16_t password)
    {
        if (address.empty() || address.size() >= ABIF_TEXT_BUFFER_CHARS
            || address.find(char16_t(0)) != std::u16string::npos)
            return false;
        m_items.push_back({rowIndex, address, password});
        layOut();
        return true;
    }

    int32_t count() const { return static_cast<int32_t>(m_items.size()); }
    AbifDestination* records() { return m_block.empty() ? nullptr : m_block.data(); }
    // The size of the whole block, records and texts.
    size_t blockBytes() const { return m_block.size() * sizeof(AbifDestination); }
    const AbifDestination& at(int32_t index) const { return m_block.at(static_cast<size_t>(index)); }

private:
    struct Item
    {
        uint32_t rowIndex;
        std::u16string address;
        uint16_t password;
    };

    // Records first, texts behind them; the block is made of whole records so that it is
    // aligned for them, and zero-filled so that every text ends with its terminator.
    void layOut()
    {
        size_t textBytes = 0;
        for (const Item& item : m_items)
            textBytes += (item.address.size() + 1) * sizeof(char16_t);
        const size_t units =
            m_items.size() + (textBytes + sizeof(AbifDestination) - 1) / sizeof(AbifDestination);
        m_block.assign(units, AbifDestination{});
        auto* base = reinterpret_cast<unsigned char*>(m_block.data());
        size_t textAt = m_items.size() * sizeof(AbifDestination);
        for (size_t i = 0; i < m_items.size(); ++i) {
            const Item& item = m_items[i];
            AbifDestination& record = m_block[i];
            record.rowIndex = item.rowIndex;
            record.kind = 1;
            record.addressOffset = static_cast<int32_t>(textAt - i * sizeof(AbifDestination));
            record.password = item.password;
            record.result = ABIF_E_FAILED;
            std::memcpy(base + textAt, item.address.data(), item.address.size() * sizeof(char16_t));
            textAt += (item.address.size() + 1) * sizeof(char16_t);
        }
    }

    std::vector<Item> m_items;
    std::vector<AbifDestination> m_block;
};
