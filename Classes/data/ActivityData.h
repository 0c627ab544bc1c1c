#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Kinds.h"

namespace tavik {

class CPackage;

/// An activity dungeon.
struct ACTIVITY {
    std::uint32_t id = 0;  ///< Also the stage id of its fight.
    int triesDone = 0;
    bool closed = false;
    std::uint32_t secondsLeft = 0;  ///< Until it opens or closes.
    std::string name;
    std::string iconName;
    int plateStyle = 0;
    int spareValue = 0;
    int staminaCost = 0;
    int triesAllowed = 0;
    std::uint32_t coins = 0;
    std::uint32_t exp = 0;
    ItemKind rewardKind = ItemKind::None;
    int rewardId = 0;
    std::string description;
};

class CActivityData {
public:
    static constexpr std::uint32_t kFirstCategory = 100;

    static CActivityData* Get();

    /// Appends a page; the byte that says whether more follow is the caller's to read.
    void copyPackage(CPackage& in);
    void freePackage() { m_activities.clear(); }

    std::vector<ACTIVITY>& GetTollPack() { return m_activities; }
    /// Null when the list does not hold it.
    ACTIVITY* find(std::uint32_t id);
    /// The dungeon whose tries a fight's end counts, or null.
    ACTIVITY* getChosenActivity() { return find(chosenId); }

    std::uint32_t chosenId = 0;
    std::uint32_t category = 0;  ///< The list asked for: 100 to 103.
    bool resetOnNextPage = false;

private:
    CActivityData() = default;

    std::vector<ACTIVITY> m_activities;
};

}  // namespace tavik
