/*
 * Works out how far experience carries a card, and what feeding cards and skills costs. An
 * ExpTable is filled once with the need of each level, and its level and percentage queries build
 * on walk(), which spends experience level by level. The pill and skill formulas stand apart from
 * the table.
 */
#include "cards/GrowthRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/CardRules.h"

namespace tavik {

ExpTable::ExpTable(int quality, int maxLevel) : m_quality(quality) {
    for (int level = 0; level <= maxLevel; ++level) {
        m_levels.push_back({level, static_cast<std::uint32_t>(getNeedExpByLv(quality, level))});
    }
}

// If level 3 needs 100 and level 4 needs 150, then 120 from level 3 leaves 20 at level 4. An
// amount equal to the need moves on to the next level.
std::optional<ExpTable::Reach> ExpTable::walk(int level, std::uint32_t exp) const {
    for (const NeedExpWithLv_& entry : m_levels) {
        if (entry.level < level) {
            continue;
        }
        if (exp < entry.needExp) {
            return Reach{entry.level, exp};
        }
        exp -= entry.needExp;
    }
    return std::nullopt;
}

std::uint32_t ExpTable::getExpByLv(int level) const {
    const auto entry = std::ranges::find(m_levels, level, &NeedExpWithLv_::level);
    return entry == m_levels.end() ? 0 : entry->needExp;
}

int ExpTable::getLvByExp(int level, std::uint32_t exp) const {
    const auto reach = walk(level, exp);
    return reach ? reach->level : getCardmaxLv(m_quality - 1);
}

int ExpTable::getLvByExp2(int level, std::uint32_t exp, int playerLevel) const {
    // At player level 10 a card stops at 20, even if its experience would reach 23.
    const int allowed = kCardLevelsPerPlayerLevel * playerLevel;
    const auto reach = walk(level, exp);
    return reach ? std::min(reach->level, allowed) : allowed;
}

std::uint32_t ExpTable::getUpFinishExp(int level, std::uint32_t exp, int playerLevel) const {
    if (getLvByExp(level, exp) >= kCardLevelsPerPlayerLevel * playerLevel) {
        return 0;
    }
    if (const auto reach = walk(level, exp)) {
        // NOLINTNEXTLINE(clang-analyzer-core.DivideZero): a level is only reached short of an amount above 0
        return reach->rest * 100 / getExpByLv(reach->level);
    }
    for (const NeedExpWithLv_& entry : m_levels) {
        exp -= entry.level >= level ? entry.needExp : 0;
    }
    return exp;
}

int feedingCost(int pillIndex) {
    return getRound(static_cast<float>(getExpAddByTag(pillIndex) * 0.2));
}

int skillOffer(int baseValue, int level) {
    constexpr double kLargest = std::numeric_limits<int>::max();
    // Doubles per level, then halves from level 2: a base of 100 gives 100, 100 and 200 at levels
    // 1 to 3. The cap comes before the cast, as a double beyond int has no defined conversion.
    const int value = static_cast<int>(std::min(std::ldexp(baseValue, level - 1), kLargest));
    return level >= 2 ? value / 2 : value;
}

std::int64_t skillLevelCost(int baseValue, int level) {
    // The 64-bit factor comes first, so the whole product is formed in 64 bits.
    return std::int64_t{1000} * level * baseValue;
}

}  // namespace tavik
