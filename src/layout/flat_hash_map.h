// A small open-addressing hash map from 64-bit keys to values, for the layouts' tables: one
// block of slots, no nodes, keys never removed. The key ~0 is reserved to mark empty slots.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/large_block.h"

template <class Value>
class FlatHashMap {
public:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};

    // Empties the map, with room for `expected` keys before it has to grow.
    void Clear(std::size_t expected = 0) {
        std::size_t capacity = 16;
        while (capacity * 3 < expected * 4) {
            capacity *= 2;
        }
        if (capacity == m_slots.size()) {
            std::fill(m_slots.begin(), m_slots.end(), Slot{});
        } else {
            Slots fresh(capacity);
            m_slots.swap(fresh);
        }
        m_size = 0;
    }

    const Value* Find(std::uint64_t key) const {
        if (m_slots.empty()) {
            return nullptr;
        }
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.key == key) {
                return &slot.value;
            }
            if (slot.key == kEmpty) {
                return nullptr;
            }
        }
    }

    Value* Find(std::uint64_t key) {
        return const_cast<Value*>(static_cast<const FlatHashMap*>(this)->Find(key));
    }

    // The value under `key`, inserted as `initial` when it was not there.
    Value& FindOrInsert(std::uint64_t key, const Value& initial) {
        if ((m_size + 1) * 4 > m_slots.size() * 3) {
            Grow();
        }
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.key == kEmpty) {
                slot = Slot{key, initial};
                ++m_size;
                return slot.value;
            }
            if (slot.key == key) {
                return slot.value;
            }
        }
    }

    std::size_t Size() const { return m_size; }

private:
    struct Slot {
        std::uint64_t key = kEmpty;
        Value value{};
    };
    using Slots = std::vector<Slot, LargeBlockAllocator<Slot>>;

    static std::size_t Hash(std::uint64_t key) {
        key ^= key >> 30;
        key *= 0xbf58476d1ce4e5b9ull;
        key ^= key >> 27;
        key *= 0x94d049bb133111ebull;
        key ^= key >> 31;
        return static_cast<std::size_t>(key);
    }

    void Grow() {
        Slots old(std::max<std::size_t>(16, m_slots.size() * 2));
        old.swap(m_slots);
        m_size = 0;
        for (const Slot& slot : old) {
            if (slot.key != kEmpty) {
                FindOrInsert(slot.key, slot.value);
            }
        }
    }

    Slots m_slots;
    std::size_t m_size = 0;
};
