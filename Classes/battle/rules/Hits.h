#pragma once

#include "battle/rules/FightState.h"
#include "battle/rules/Targeting.h"

// What an action does to its targets and to the card that acts.
namespace tavik {

/// Stores the attacker's action: computed by the rules, or in a replay the server's next, applied to the cards.
void createFightData(FightState& fight, TEAMDATA& attacker);

DEFENDCARD getDefenderData(FightState& fight, TEAMDATA& attacker, TEAMDATA& target, const SkillUse& skill);
std::uint32_t getHurtValue(FightState& fight, const TEAMDATA& attacker, const TEAMDATA& target, int skillId, bool crit);
std::uint32_t getCureValue(const TEAMDATA& attacker, int skillId, bool crit);
/// A crit, dodge or hit rating as a chance in ten thousand.
std::uint32_t getCritOrMissValue(int rating);
/// Rolls what the card drops when it is hit. Each enemy drops at most once.
Drop getCoinOrMagicStone(FightState& fight, TEAMDATA& target);

}  // namespace tavik
