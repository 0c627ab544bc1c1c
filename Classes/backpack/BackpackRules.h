#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Kinds.h"

namespace tavik {

// Goods that belong to a feature of their own, and the levels at which those open.
inline constexpr GoodsKind kTruceGoods{9};
inline constexpr GoodsKind kDialGoods{11};
inline constexpr GoodsKind kBoxGoods{12};

constexpr int openingLevelOf(GoodsKind kind) {
    return kind == kTruceGoods ? 12 : kind == kBoxGoods ? 14 : 0;
}

inline constexpr int kAdvanceLevel = 11;

// The sub-kind of a fragment.
enum class FragmentProduct { Goods = 1, Skill = 2, Equip = 3 };

constexpr int fragmentsNeeded(int quality) {
    return 3 * quality;
}

constexpr bool isEquipChest(int goodsId) {
    return goodsId == 3621 || goodsId == 3622;
}

constexpr int maxEquipLevel(int playerLevel) {
    return 2 * playerLevel;
}

// What strengthening one piece costs and brings. The server must round exactly as this does.
struct Strengthening {
    Stat stat = Stat::None;
    int quality = 0;
    int baseValue = 0;  // the main value at level 1
    float growth = 0;

    // The coins for the step from this level to the next.
    std::int64_t _getCostByLv(int level) const;
    std::int64_t _costSum(int fromLevel, int toLevel) const;
    int getBaseAttribute(int level) const;
    int _mathMeetMaxLv(int level, int playerLevel, std::int64_t coins) const;
};

enum class SetLines { One, Broken };

// The bonuses for two pieces of a set and, if it has any, those for three. Empty for an unknown set.
std::vector<std::string> setBonusTexts(int setId, SetLines lines);
// How many pairs among three worn pieces are both of this set.
int setPairs(const std::array<int, kEquipsPerPlace>& wornSets, int setId);

// Up to three ids of four digits, one character apart.
std::vector<int> fateIdsOf(std::string_view list);

}  // namespace tavik
