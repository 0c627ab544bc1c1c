#pragma once

#include <array>
#include <string>

namespace tavik {

inline constexpr int kHolyMonsterCount = 6;
inline constexpr int kExpPerHolyLevelUp = 50;

/// The list of monsters runs from this id downwards.
inline constexpr int kFirstHolyMonster = 5006;
constexpr int holyMonsterId(int index) {
    return kFirstHolyMonster - index;
}
constexpr int holyMonsterIndex(int monsterId) {
    return kFirstHolyMonster - monsterId;
}

inline constexpr int kAltarSlots = 5;
/// The last slot is bought; the others open at these levels of the altar.
inline constexpr int kBoughtSlot = kAltarSlots - 1;
inline constexpr int kBoughtSlotPrice = 300;
inline constexpr std::array<int, kBoughtSlot> kSlotOpeningLevels{0, 4, 7, 10};

inline constexpr int kShortTruceToken = 3801;
inline constexpr int kLongTruceToken = 3802;

/// For the experience bar. Any experience fills a level that needs none.
float holyExpPercent(int exp, int nextExp);

// Both are empty where the table has no such text.
std::string monsterEffect(int monsterId, int level);
/// Level 0 gives the altar's title.
std::string altarText(int level);

}  // namespace tavik
