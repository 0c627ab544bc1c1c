#pragma once

#include "battle/rules/FightState.h"

// Which skill a card uses, and on whom.
namespace tavik {

struct SkillUse {
    int id = kNormalAttack;
    int rate = 0;
    int effect = kNoEffect;
};

SkillUse selectSkill(FightState& fight, const TEAMDATA& card);
int getSkillExtraEffect(const FightState& fight, int skillId);

/// Chooses the targets and works out each one's result before it chooses the next.
std::vector<DEFENDCARD> findEnemy(FightState& fight, TEAMDATA& attacker, const SkillUse& skill);

}  // namespace tavik
