/*
 * Holds the arithmetic behind feeding a soul track and resolving cards. SoulProgress turns points
 * into levels, RefineryList gathers the picks within the limits of one request, and two free
 * functions judge a card for resolving.
 */
#include "cards/SoulRules.h"

#include <algorithm>

namespace tavik {
namespace {

// Resolving keeps back one id more than the leading roles have.
constexpr int kLastKeptCardId = 7000;

auto sameItemAs(const Refinery_& item) {
    return [&item](const Refinery_& pick) {
        return pick.kind == item.kind &&
               (item.kind == SoulSource::Card ? pick.key == item.key : pick.goodsId == item.goodsId);
    };
}

}  // namespace

bool SoulProgress::wouldSpill(int points, int playerLevel) const {
    // Other levels pass, because only the step into the player's own level is limited.
    return level + 1 == playerLevel && soulPoint + points >= soulMax() + getSoulValueByTag(track, playerLevel);
}

int SoulProgress::feed(int points) {
    const int before = level;
    // soulMax() is read again for each level, so it must stay above zero for the loop to end.
    for (soulPoint += points; soulPoint >= soulMax(); ++level) {
        soulPoint -= soulMax();
    }
    return level - before;
}

bool RefineryList::hasRoomFor(const Refinery_& pick) const {
    const int units = unitsOf(pick);
    // A new item needs a free entry, while a repeated one only needs its count below kMostUnits.
    return units == 0 ? m_picks.size() < kMostPicks : units < kMostUnits;
}

void RefineryList::add(const Refinery_& pick) {
    if (const auto earlier = std::ranges::find_if(m_picks, sameItemAs(pick)); earlier != m_picks.end()) {
        ++earlier->count;
    } else {
        m_picks.push_back(pick);
    }
}

int RefineryList::unitsOf(const Refinery_& item) const {
    const auto pick = std::ranges::find_if(m_picks, sameItemAs(item));
    return pick == m_picks.end() ? 0 : pick->count;
}

ResolveYield resolveYieldOf(int cardLevel) {
    constexpr std::array kFromLevels{15, 30, 40};
    // Level 14 gives None, 15 gives Small and 40 gives Large.
    return static_cast<ResolveYield>(std::ranges::upper_bound(kFromLevels, cardLevel) - kFromLevels.begin());
}

bool canResolve(int cardId, int quality) {
    return quality >= kQualityGreen && !isLeadingRole(cardId) && cardId != kLastKeptCardId;
}

}  // namespace tavik
