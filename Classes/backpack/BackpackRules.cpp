/*
 * Holds the backpack's arithmetic: what strengthening costs and yields, and how set bonuses and
 * fates are listed. The cost of a single level is the base on which both the sum and the highest
 * affordable level are built.
 */
#include "backpack/BackpackRules.h"

#include <algorithm>
#include <cmath>

#include "core/CardRules.h"
#include "core/Text.h"
#include "lineup/LineupRules.h"
#include "tables/EmboitementXml.h"

namespace tavik {
namespace {

// A quality outside the range gives 0, which makes its strengthening cost 0 as well.
float qualityFactor(int quality) {
    constexpr std::array kFactors{0.8f, 1.2f, 1.6f, 2.0f};
    return quality >= kQualityWhite && quality <= kQualityPurple ? kFactors[quality - 1] : 0;
}

bool isPercentage(int attributeKind) {
    return attributeKind >= 2000 && attributeKind <= 2999;
}

}  // namespace

// The price of going from this level to the next. For Life at level 4 with a base value of 70 and
// a factor of 1.2, base is 20, the coins are 76.8 + 160 = 236.8, and the result is cut to 284.
std::int64_t Strengthening::_getCostByLv(int level) const {
    constexpr float kLevelWeight = 2.4f;
    const float divisor = stat == Stat::Life ? 3.5f : 1.0f;
    const int base = static_cast<int>(static_cast<float>(baseValue) / divisor);
    const double coins = std::pow(level, 2.5) * double{kLevelWeight} + base * std::pow(level, 1.5);
    return static_cast<std::int64_t>(coins * double{qualityFactor(quality)});
}

// The target level is not paid for: from 3 to 6 it adds the prices at 3, 4 and 5.
std::int64_t Strengthening::_costSum(int fromLevel, int toLevel) const {
    std::int64_t sum = 0;
    for (int level = fromLevel; level < toLevel; ++level) {
        sum += _getCostByLv(level);
    }
    return sum;
}

// Level 1 has the bare base value. With base 50 and growth 2.5, level 4 adds 7.5, cut to 7, and
// gives 57.
int Strengthening::getBaseAttribute(int level) const {
    return baseValue + static_cast<int>(static_cast<float>(level - 1) * growth);
}

// Buys level after level from its own copy of the coins until the cap or the money stops it. A
// level already at the cap comes back unchanged.
int Strengthening::_mathMeetMaxLv(int level, int playerLevel, std::int64_t coins) const {
    while (level < maxEquipLevel(playerLevel) && _getCostByLv(level) <= coins) {
        coins -= _getCostByLv(level++);
    }
    return level;
}

std::vector<std::string> setBonusTexts(int setId, SetLines lines) {
    const auto* bonuses = CEmboitementXml::Get()->findEmboitemenByKey(setId);
    if (!bonuses) {
        return {};
    }
    std::vector<std::string> texts(1);
    int index = 0;
    for (const EMBOITEMENTCELL& bonus : *bonuses) {
        // The bonus for a full set opens a second text, and those after it join it there.
        if (bonus.piecesNeeded == kEquipsPerPlace) {
            texts.resize(2);
        }
        // The first four bonuses share a line, then each pair gets a new one, at index 4, 6 and so
        // on. The index runs on across both texts.
        if (lines == SetLines::Broken && index >= 4 && index % 2 == 0) {
            texts.back() += '\n';
        }
        texts.back() += getTwoAttribute(static_cast<AttributeKind>(bonus.attributeKind), false) +
                        strFormat(isPercentage(bonus.attributeKind) ? "+%d%% " : "+%d ", bonus.value);
        ++index;
    }
    return texts;
}

// Counts the pairs among the worn pieces of the set: 3 pieces give 3, 2 give 1, and 1 or none
// gives 0.
int setPairs(const std::array<int, kEquipsPerPlace>& wornSets, int setId) {
    const auto pieces = static_cast<int>(std::ranges::count(wornSets, setId));
    return pieces * (pieces - 1) / 2;
}

std::vector<int> fateIdsOf(std::string_view list) {
    std::vector<int> ids = fateIds(list);
    // Cuts the list to kMostFates; the minimum keeps a shorter one from being padded with zeros.
    ids.resize(std::min(ids.size(), kMostFates));
    return ids;
}

}  // namespace tavik
