/*
 * Works out what one card's action does to its targets, changes the cards at once and records the
 * results for display. `createFightData` either replays the server's front action, taking its
 * numbers as they stand, or simulates a new one. In a simulation `getDefenderData` settles one
 * target in a fixed order: miss, drop, crit, value, rage, then death or effect. The rolls share
 * the fight's one generator, so adding, removing or moving a draw changes what follows from the
 * same seed.
 */
#include "battle/rules/Hits.h"

#include <algorithm>
#include <cmath>

#include "battle/rules/Effects.h"

// The formulas work in single precision and in the order written, and their whole-number products wrap at 32 bits.
namespace tavik {
namespace {

constexpr float kCritFactor = 1.5f;
constexpr float kLeastDamage = 3;
constexpr std::uint32_t kLeastCopper = 101;

float real(auto number) {
    return static_cast<float>(number);
}

// Multiplies as unsigned numbers and converts only the result, so 70000 times 70000 gives
// 605032704. Converting the factors first would change the outcome.
float product(auto... factors) {
    return real((static_cast<std::uint32_t>(factors) * ...));
}

/// Cuts the fraction off, within what a card's values can hold.
int whole(float value) {
    // The greatest float below 2 to the power of 31. The next one up no longer fits an int, and
    // converting it would be undefined.
    constexpr float kLargest = 2'147'483'520.0f;
    return static_cast<int>(std::clamp(value, 0.0f, kLargest));
}

/// 1 to `sides`.
int roll(FightState& fight, int sides) {
    return fight.random.below(sides) + 1;
}

// A healer's normal attack heals, although its id also lies in the damaging range.
bool heals(const TEAMDATA& attacker, int skillId) {
    return isHealingSkill(skillId) || (skillId == kNormalAttack && attacker.isHealer());
}

bool rollsMiss(FightState& fight, const TEAMDATA& attacker, const TEAMDATA& target) {
    // In ten-thousandths. The signed 64-bit type lets the difference go below zero, which means no
    // miss, since the lowest roll is 1. A dodge of 20 against no bonus gives 100, or 1 percent.
    const auto chance = std::int64_t{getCritOrMissValue(target.dodge)} - getCritOrMissValue(attacker.hitBonus);
    return roll(fight, 10000) <= chance;
}

float scaledBySkill(const FightState& fight, float damage, int skillId, int level) {
    constexpr std::array kPatternFactors{0.4f, 1.0f, 0.7f, 0.6f, 0.6f, 0.6f, 0.7f, 1.0f, 1.0f, 1.0f};
    constexpr int kFlatTerm = 15;
    // The hundreds digit of the id picks the factor: 2200 gives 0.7.
    const float factor = kPatternFactors[skillId % 1000 / 100];
    const auto row = fight.inputs.skills.find(skillId);
    const auto terms = row == fight.inputs.skills.end() ? FightInputs::SkillTerms{} : row->second;
    // With factor 0.7, level 2, strength 10, quality 1 and damage 100 this is (0.2 + 0.7) * 100 +
    // 21 + 210 = 321. A skill without a table row keeps just the factor times the damage.
    return (product(level, terms.strength) / 100.0f + factor) * damage +
           product(level, terms.quality, kFlatTerm) * factor + product(level, terms.strength, kFlatTerm) * factor;
}

float weakenedByTaunt(const FightState& fight, const TEAMDATA& attacker, float damage) {
    const TEAMDATA* taunter = taunterOf(fight, attacker);
    const FightSkill* taunt = taunter ? taunter->findSkill(kSkillTaunt) : nullptr;
    // A taunt rate of 30 leaves 70 percent of the damage.
    return taunt ? damage * (1.0f - real(taunt->rate) / 100.0f) : damage;
}

// Works from the base values, so a second change replaces the first instead of compounding with
// it. Normal attacks are skipped because their damage comes from `attack`, not from a skill's
// power.
void scaleAttack(TEAMDATA& card, float share) {
    card.attack = whole(real(card.baseAttack) * share);
    for (auto& skill : card.skills) {
        if (skill.id != kNormalAttack) {
            skill.power = static_cast<std::uint16_t>(whole(real(skill.basePower) * share));
        }
    }
}

std::uint32_t revive(TEAMDATA& card, int percent) {
    const std::uint32_t life = whole(product(percent, card.maxHp) / 100.0f);
    // Only a card that was down loses its rage; on a living one the skill merely heals.
    if (!card.isLiving()) {
        card.rage = 0;
    }
    restoreLife(card, life);
    return life;
}

/// Returns the life restored, which is the only value that a stat skill shows.
std::uint32_t applyStatSkill(TEAMDATA& attacker, TEAMDATA& target, const SkillUse& skill) {
    const float rate = real(skill.rate);
    switch (skill.id) {
        case kSkillSetDefence: target.defence = whole(real(target.baseDefence) * (rate / 100.0f)); break;
        case kSkillSetAttack: scaleAttack(target, rate / 100.0f); break;
        case kSkillFlatShield:
            // The rate applies to a third of the sum: 600 life, 200 attack and 100 defence at rate
            // 30 give 90.
            target.flatReduction = whole(real(target.maxHp + target.attack + target.defence) * (rate / 300.0f));
            break;
        case kSkillPercentShield: target.reductionPercent = skill.rate; break;
        // The taunt changes the defence of the card that uses it, not of the target.
        case kSkillTaunt: attacker.defence = whole(product(skill.rate, attacker.baseDefence) / 100.0f); break;
        case kSkillRevive: return revive(target, skill.rate);
        default: break;
    }
    return 0;
}

std::uint32_t applyValue(FightState& fight, TEAMDATA& attacker, TEAMDATA& target, const SkillUse& skill, bool crit) {
    // Has to come before the damage test, because a healer's normal attack would pass both.
    if (heals(attacker, skill.id)) {
        const auto life = getCureValue(attacker, skill.id, crit);
        restoreLife(target, life);
        return life;
    }
    if (isDamagingSkill(skill.id)) {
        const auto damage = getHurtValue(fight, attacker, target, skill.id, crit);
        takeLife(target, damage);
        if (!target.isLiving()) {
            countDeath(fight, target);
        }
        return damage;
    }
    return applyStatSkill(attacker, target, skill);
}

void gainRage(FightState& fight, TEAMDATA& card, int gain) {
    card.rage += gain;
    if (card.rage >= kFullRage) {
        fillRage(fight, card);
    }
}

// The `rageGained` flag makes an action with several targets pay once. `simulateAction` clears it
// when the action is complete.
void gainRageForActing(FightState& fight, TEAMDATA& attacker, int skillId) {
    if (attacker.hasRageSkill() && !attacker.rageGained && !isRageSkill(skillId)) {
        const RageGains& gains = fight.g_pTeamData->rageGains;
        attacker.rageGained = true;
        gainRage(fight, attacker, skillId == kNormalAttack ? gains.normalAttack : gains.skill);
    }
}

void rewardKill(FightState& fight, TEAMDATA& attacker, const TEAMDATA& fallen) {
    // A card whose rage is already full is left alone, so that it does not go through `fillRage`
    // again.
    if (attacker.hasRageSkill() && attacker.rage < kFullRage) {
        gainRage(fight, attacker, fight.g_pTeamData->rageGains.kill);
    }
    releaseTaunts(fight, fallen, fallen.slot);
}

int rollEffect(FightState& fight, const TEAMDATA& target, const SkillUse& skill) {
    if (isStatSkill(skill.id)) {
        return skill.effect;
    }
    // Rolled before the immunity is looked at, so a boss uses up the same draw as any other
    // target. At rate 30, rolls 1 to 30 trigger the effect.
    const bool triggered = roll(fight, 100) <= skill.rate;
    const bool immune = target.boss && isDisablingEffect(skill.effect);
    return triggered && !immune ? skill.effect : kNoEffect;
}

void applyEffect(TEAMDATA& attacker, TEAMDATA& target, const DEFENDCARD& result) {
    if (result.effectId == kEffectLifeSteal) {
        addLife(attacker, result.effectValue);
    }
    placeEffect(target, result.effectId, attacker.slot, result.value);
}

void resetValues(TEAMDATA& card) {
    for (const int change : {kEffectAttackChanged, kEffectDefenceChanged, kEffectFlatShield, kEffectPercentShield}) {
        undoEffect(card, change);
    }
    card.hitBonus = 0;
}

void replayResult(FightState& fight, TEAMDATA& attacker, TEAMDATA& target, int skillId, const DEFENDCARD& result) {
    if (result.hit) {
        const bool healed = heals(attacker, skillId) || skillId == kSkillRevive;
        if (!healed) {
            takeLife(target, result.value);
        }
        restoreLife(target, healed ? result.value : 0);  // any hit brings stolen life back to the maximum
        // This can only turn the flag off. A revived card has life again but stays marked as
        // fallen until `commitAction`.
        target.alive = target.alive && target.isLiving();
    }
    applyEffect(attacker, target, result);
    if (result.death == Death::KilledReleasingTaunts && releaseTaunts(fight, target, attacker.slot)) {
        fight.g_bIsRefrash = true;
    }
}

CARDATTACK replayAction(FightState& fight, TEAMDATA& attacker) {
    // A copy, since the original stays at the front of the server's list until `removeHead` drops
    // it. The list must not be empty, which `fightDataGenerator` checks.
    CARDATTACK action = fight.serverAttackList.front().action;
    attacker.rage = fight.serverAttackList.front().rageAfter;
    // Results for empty slots go first, because the loop below dereferences the card without a
    // test.
    std::erase_if(action.results, [&](const DEFENDCARD& result) { return !fight.card(result.slot); });
    for (const auto& result : action.results) {
        replayResult(fight, attacker, *fight.card(result.slot), action.skillId, result);
    }
    return action;
}

CARDATTACK simulateAction(FightState& fight, TEAMDATA& attacker) {
    const SkillUse skill = selectSkill(fight, attacker);
    CARDATTACK action{attacker.slot, skill.id, findEnemy(fight, attacker, skill)};
    // Cleared only after `findEnemy` has returned, ready for the card's next action.
    attacker.rageGained = false;
    return action;
}

Drop rollStones(FightState& fight, const TEAMDATA& card) {
    CFightCardTeamData& team = *fight.g_pTeamData;
    // The draw comes last, so a generator value is spent only on a boss with stones in the pool.
    if (team.stonePool == 0 || !card.boss || fight.random.below(2) != 0) {
        return {};
    }
    team.copperPool = 0;  // the stone pool stays whole
    return {DropKind::Stone, fight.random.next() % team.stonePool + 1};
}

Drop rollCopper(FightState& fight) {
    CFightCardTeamData& team = *fight.g_pTeamData;
    if (team.copperPool == 0) {
        return {};
    }
    // Drawn even in the lesson, where copper drops whatever the result.
    const bool lucky = fight.random.below(2) == 0;
    const bool lesson = team.fightId == kDropLessonFight && fight.inputs.openStageIndex == 0;
    if (!lucky && !lesson) {
        return {};
    }
    // At least 101, but no more than the pool holds: a pool of 300 yields 101 to 300, and one of
    // 80 yields all 80.
    const auto amount = std::min(fight.random.next() % team.copperPool + kLeastCopper, team.copperPool);
    team.copperPool -= amount;
    return {DropKind::Copper, amount};
}

}  // namespace

void createFightData(FightState& fight, TEAMDATA& attacker) {
    CARDATTACK action = fight.isReplay() ? replayAction(fight, attacker) : simulateAction(fight, attacker);
    // The rage is read in a statement of its own, after the action has changed it.
    fight.attackList.push_back({std::move(action), attacker.rage});
}

DEFENDCARD getDefenderData(FightState& fight, TEAMDATA& attacker, TEAMDATA& target, const SkillUse& skill) {
    DEFENDCARD result{.slot = target.slot};
    // Healing and stat skills cannot miss and do not wake a sleeper. A miss returns before the
    // sleep is removed, so the target sleeps on.
    if (!heals(attacker, skill.id) && !isStatSkill(skill.id)) {
        if (rollsMiss(fight, attacker, target)) {
            return result;
        }
        target.effects.erase(kEffectSleep);
    }
    result.hit = true;
    result.drop = getCoinOrMagicStone(fight, target);
    result.crit = roll(fight, 10000) <= std::int64_t{getCritOrMissValue(attacker.crit)};
    result.value = applyValue(fight, attacker, target, skill, result.crit);
    gainRageForActing(fight, attacker, skill.id);

    if (!target.isLiving()) {
        result.death = Death::Killed;
        rewardKill(fight, attacker, target);
    } else if (skill.id == kSkillRevive) {
        // A revived card starts without its old effects, and no new one is rolled.
        target.effects.clear();
    } else {
        result.effectId = rollEffect(fight, target, skill);
        if (result.effectId == kEffectLifeSteal) {
            // Multiplied before dividing, so the share is not lost to rounding: 210 damage at 15
            // percent gives 31.
            result.effectValue = result.value * fight.g_iRecoverPer / 100;
        } else if (result.effectId == kEffectDispel) {
            resetValues(target);
        }
        applyEffect(attacker, target, result);
    }
    return result;
}

std::uint32_t getHurtValue(FightState& fight, const TEAMDATA& attacker, const TEAMDATA& target, int skillId,
                           bool crit) {
    const bool normal = skillId == kNormalAttack;
    const FightSkill* held = attacker.findSkill(skillId);
    // A skill that the card does not hold counts with power 0 and level 0.
    const FightSkill skill = held ? *held : FightSkill{};

    const float offence = product(normal ? attacker.attack : skill.power, attacker.attackPercent) / 100.0f;
    const float guard = product(target.defence, target.defencePercent) / 100.0f;
    const float stature =
        (real(attacker.baseHp) / 3.5f + real(attacker.baseDefence) + real(attacker.baseAttack)) / 3.0f;
    // The second part adds 5 to 10 percent of the stature, even when the guard swallows the
    // offence. With 700 base life and 50 each of base attack and defence the stature is 100, which
    // adds 5 to 10.
    float damage = std::max(offence - guard, 0.0f) + stature * (real(fight.random.below(6) + 5) / 100.0f);
    if (crit) {
        damage *= kCritFactor;
    }
    if (!normal) {
        damage *= 1.0f - real(target.reductionPercent) / 100.0f;
    }
    damage -= real(target.flatReduction);
    // A hit that the shields absorb still does 3 to 12, with no skill scaling.
    if (damage <= 0) {
        return whole(real(fight.random.below(10)) + kLeastDamage);
    }

    if (!normal) {
        // Scaling follows the shields, so they do not reduce the flat terms that it adds.
        damage = scaledBySkill(fight, damage, skillId, skill.level);
    }
    if (normal || inRange(skillId, 2100, 2199)) {
        damage = weakenedByTaunt(fight, attacker, damage);
    }
    return whole(std::max(damage, kLeastDamage));
}

std::uint32_t getCureValue(const TEAMDATA& attacker, int skillId, bool crit) {
    // Healing skills use the power of the rage skill in place 0, whichever id was passed. A
    // healer's normal attack with 200 attack restores 160, or 240 on a crit.
    const float life = isHealingSkill(skillId) ? real(attacker.skills[0].power) : real(attacker.attack) * 0.8f;
    return whole(crit ? life * kCritFactor : life);
}

std::uint32_t getCritOrMissValue(int rating) {
    // The exponent makes each further point worth less: rating 20 gives 100, but 40 gives only
    // 162.
    return static_cast<std::uint32_t>(std::pow(double{real(rating) / 20.0f}, double{0.7f}) * 100.0);
}

Drop getCoinOrMagicStone(FightState& fight, TEAMDATA& target) {
    // Only enemies drop, and at most once each. Copper is tried when no stone has fallen.
    if (isOwnSlot(target.slot) || target.dropped) {
        return {};
    }
    Drop drop = rollStones(fight, target);
    if (drop.kind == DropKind::None) {
        drop = rollCopper(fight);
    }
    if (drop.kind != DropKind::None) {
        target.dropped = true;
        ++fight.g_iCoinStoneNum;
    }
    return drop;
}

}  // namespace tavik
