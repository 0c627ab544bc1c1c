/*
 * Turns experience into levels with their awards, and applies to a role what has come with time.
 * Stamina and energy come back in whole periods measured from a stored moment, which moves along
 * with the points paid. A new day restores the daily uses and runs the registered new-day work.
 * Whether a town function is open is judged by the player level in its table.
 */
#include "server/services/Growth.h"

#include <algorithm>

#include "core/CardRules.h"
#include "server/frame/Refusal.h"
#include "server/services/Events.h"
#include "server/services/Purse.h"
#include "tables/MainTownData.h"

namespace tavik::server {
namespace {

constexpr int kStaminaPeriod = 5 * kMinute;
constexpr int kEnergyPeriod = 30 * kMinute;
constexpr int kDailyUsesWithoutVip = 3;

constexpr int kCoinsPerLevel = 1000;
constexpr int kPremiumPerLevelUp = 10;
constexpr int kStaminaPerLevelUp = 10;

// Counts levels above before, up to and including after. If several functions opened, the first in
// the table's order is returned.
int functionOpenedBetween(int before, int after) {
    for (const auto& [id, function] : CMainTownData::Get()->GetList()) {
        if (function.level > before && function.level <= after) {
            return id;
        }
    }
    return 0;
}

// With a period of 30 minutes, 70 minutes bring 2 points and move the mark by 60, so the other 10
// count towards the next. When full, the mark moves to now and no time is saved up. A value
// already above full is kept, and a clock that went back takes nothing away.
void regain(int& value, Time& regainedAt, int full, int period) {
    const Time points = std::max<Time>(0, (now() - regainedAt) / period);
    if (value + points >= full) {
        value = std::max(value, full);
        regainedAt = now();
    } else {
        value += static_cast<int>(points);
        regainedAt += points * period;
    }
}

}  // namespace

int expToNextLevel(int level) {
    // 50 at level 1, 120 at level 2.
    return 10 * level * (level + 4);
}

int expPercent(const Role& role) {
    return std::min(100, role.exp * 100 / std::max(1, expToNextLevel(role.level)));
}

// A role at level 1 with 40 experience that gains 140 has 180: 50 go for level 2 and 120 for level
// 3, which leaves 10. The coins are 2000 + 3000 = 5000, since each level pays by its new number.
LevelUp gainExperience(Role& role, int amount) {
    const int before = role.level;
    LevelUp up;
    std::int64_t exp = std::int64_t{role.exp} + amount;
    while (role.level < kMaxPlayerLevel && exp >= expToNextLevel(role.level)) {
        exp -= expToNextLevel(role.level);
        ++role.level;
        ++up.levels;
        up.coins += kCoinsPerLevel * role.level;
    }
    // Only at the top level can more than a full bar be left over, and the surplus is dropped.
    role.exp = static_cast<int>(std::min<std::int64_t>(exp, expToNextLevel(role.level)));
    if (!up) {
        return up;
    }

    up.places = getTeamMax(role.level) - getTeamMax(before);
    up.function = functionOpenedBetween(before, role.level);
    up.premium = kPremiumPerLevelUp * up.levels;
    up.stamina = addStamina(role, kStaminaPerLevelUp * up.levels);
    earn(role, ItemKind::Coins, up.coins);
    earn(role, ItemKind::Premium, up.premium);
    announce(role, {EventKind::LevelReached, role.level, up.levels});
    return up;
}

int openingLevel(int functionId) {
    const MAINTOWNCONFIG* function = CMainTownData::Get()->Find(functionId);
    // A function that is not in the table opens at 0, so requireOpen lets every role through.
    return function != nullptr ? function->level : 0;
}

void requireOpen(const Role& role, int functionId) {
    const int level = openingLevel(functionId);
    require(role.level >= level, "That opens at level " + std::to_string(level) + ".");
}

void catchUp(Role& role) {
    regain(role.stamina, role.staminaRegainedAt, kMaxStamina, kStaminaPeriod);
    regain(role.energy, role.energyRegainedAt, kMaxEnergy, kEnergyPeriod);
    // Days missed in a row count as one new day, and a clock that went back starts none. The day
    // is stored last, so the registered work can still see when the role was last brought up to
    // date.
    if (role.day < today()) {
        resetDailyUses(role);
        registry().newDay.run(role);
        role.day = today();
    }
}

void resetDailyUses(Role& role) {
    role.staminaUsesLeft = role.energyUsesLeft = kDailyUsesWithoutVip + role.vipLevel;
}

}  // namespace tavik::server
