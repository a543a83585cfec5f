// A small open-addressing hash map from 64-bit keys to values, for the layouts' tables: one
// allocation, no nodes, keys never removed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

template <class Value>
class FlatHashMap {
public:
    void Clear(std::size_t expected = 0) {
        std::size_t capacity = 16;
        while (capacity < expected * 2) {
            capacity *= 2;
        }
        m_slots.assign(capacity, Slot{});
        m_size = 0;
    }

    const Value* Find(std::uint64_t key) const {
        if (m_slots.empty()) {
            return nullptr;
        }
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (!slot.used) {
                return nullptr;
            }
            if (slot.key == key) {
                return &slot.value;
            }
        }
    }

    Value* Find(std::uint64_t key) {
        return const_cast<Value*>(static_cast<const FlatHashMap*>(this)->Find(key));
    }

    // The value under `key`, inserted as `initial` when it was not there.
    Value& FindOrInsert(std::uint64_t key, const Value& initial) {
        if ((m_size + 1) * 2 > m_slots.size()) {
            Grow();
        }
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (!slot.used) {
                slot = Slot{key, initial, true};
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
        std::uint64_t key = 0;
        Value value{};
        bool used = false;
    };

    static std::size_t Hash(std::uint64_t key) {
        key ^= key >> 30;
        key *= 0xbf58476d1ce4e5b9ull;
        key ^= key >> 27;
        key *= 0x94d049bb133111ebull;
        key ^= key >> 31;
        return static_cast<std::size_t>(key);
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(m_slots);
        m_slots.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        m_size = 0;
        for (const Slot& slot : old) {
            if (slot.used) {
                FindOrInsert(slot.key, slot.value);
            }
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
};
