#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/Records.h"

namespace tavik {

class CPackage;

/// What the level-up popup shows.
struct LevelUp {
    static constexpr std::uint8_t kOwed = 1;

    /// As received: 1 means the popup has yet to be shown; other non-zero values raise the level and show nothing.
    std::uint8_t flag = 0;
    int levelsGained = 0;
    int newLevel = 0;
    int strengthenCap = 0;
    std::uint32_t premium = 0;
    std::uint32_t coins = 0;
    int power = 0;
};

/// Coins among the items of a fight.
struct LootedCoins {
    std::string name;
    std::string iconName;
    int quality = 0;
    std::uint32_t amount = 0;
};

/// The result of the last fight.
class CBattleGainData {
public:
    /// The town function that the last level-up opened; 0 for none.
    static inline int describe = 0;

    static CBattleGainData* Get();

    /// Reads a level-up's fields, up to the experience percentage, and tells the scene of a new function.
    void copyLevelUp(CPackage& in);

    std::vector<SHOW_INFO>& getShowInfo() { return m_items; }
    void freeShowInfoData() { m_items.clear(); }
    /// Releases the fight's sounds.
    void freeBattleGainData();

    FightType fightType = FightType::Opening;
    /// The won byte as received: any non-zero value brings the gains, but only 1 is shown as a victory.
    std::uint8_t won = 0;
    static constexpr std::uint8_t kWon = 1;
    int prestigeChange = 0;  ///< In the arena, the points.
    std::uint32_t coins = 0;
    std::uint32_t exp = 0;
    int expPercent = 0;
    int stars = 0;
    std::uint32_t openedArea = 0;  ///< 0 for none.
    LevelUp levelUp;
    LootedCoins lootedCoins;
    /// The loot flag as received: 0 for nothing; only 1 is a seized chip, though any other value reads one too.
    std::uint8_t plundered = 0;
    static constexpr std::uint8_t kSeized = 1;
    std::string plunderedName;
    std::set<std::string> sounds;  ///< Effect files to release after the fight.

private:
    CBattleGainData() = default;

    std::vector<SHOW_INFO> m_items;
};

}  // namespace tavik
