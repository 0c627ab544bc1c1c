#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/Kinds.h"

namespace tavik {

/// Records by slot key. A record keeps its address until its slot is emptied, which any reply may do:
/// a screen remembers the key or a copy, and finds the record again when it needs it.
template <class Record>
class Pack {
public:
    /// Null when the slot is empty or there is no such slot.
    Record* find(int key) const {
        const auto slot = m_slots.find(key);
        return slot == m_slots.end() ? nullptr : slot->second.get();
    }

    /// The record with the lowest key that passes the test, or null.
    template <class Test>
    Record* findIf(Test test) const {
        for (const auto& [key, record] : m_slots) {
            if (record && test(*record)) {
                return record.get();
            }
        }
        return nullptr;
    }

    /// Every record, in key order.
    std::vector<Record*> records() const {
        std::vector<Record*> held;
        for (const auto& [key, record] : m_slots) {
            if (record) {
                held.push_back(record.get());
            }
        }
        return held;
    }

    bool hasSlot(int key) const { return m_slots.contains(key); }

    /// Stores the record under the key, in place of what was there. Tells whether the slot was empty.
    bool put(int key, Record record) {
        record.key = key;
        auto& slot = m_slots[key];
        if (slot) {
            *slot = std::move(record);
            return false;
        }
        slot = std::make_unique<Record>(std::move(record));
        return true;
    }

    /// Empties the slot, which stays. Tells whether it held a record.
    bool erase(int key) {
        if (!find(key)) {
            return false;
        }
        m_slots[key].reset();
        return true;
    }

    /// Empties every slot.
    void clear() {
        for (auto& [key, record] : m_slots) {
            record.reset();
        }
    }

    /// Makes a backpack's empty slots.
    void makeSlots(int firstKey) {
        for (int key = firstKey; key < firstKey + kPackSize; ++key) {
            m_slots[key].reset();
        }
    }

private:
    std::map<int, std::unique_ptr<Record>> m_slots;
};

}  // namespace tavik
