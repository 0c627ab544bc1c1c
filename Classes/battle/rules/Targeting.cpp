/*
 * Decides which skill a card uses this round and turns it into a list of results, one per card
 * hit. The skill's id carries its reach: its number range separates attacks, revival, stat changes
 * and healing, and single digits pick the pattern or the side. A short-lived object does the
 * aiming and passes each chosen card straight to the hit rules. Draws come from the fight's shared
 * generator, so adding or dropping one shifts the later ones.
 */
#include "battle/rules/Targeting.h"

#include <algorithm>
#include <utility>

#include "battle/rules/Effects.h"
#include "battle/rules/Hits.h"

namespace tavik {
namespace {

using Cards = std::vector<TEAMDATA*>;

/// The hundreds digit of an attack skill.
enum class Pattern { All, Single, TwoRandom, ThreeRandom, FrontRow, BackRow, Column };
/// The hundreds digit of a healing skill.
enum class HealPattern { All, Weakest, Two, Three };

/// The targets of one action.
class Aim {
public:
    Aim(FightState& fight, TEAMDATA& attacker, const SkillUse& skill)
        : m_fight(fight),
          m_attacker(attacker),
          m_skill(skill),
          m_allies(firstAllyOf(attacker.slot)),
          m_opponents(firstOpponentOf(attacker.slot)) {}

    std::vector<DEFENDCARD> resolve() && {
        const int id = m_skill.id;
        const int hundreds = id % 1000 / 100;
        // This test has to precede the attack ranges: 9150 also lies in 9000 to 9999, where its
        // hundreds digit 1 would strike a single opponent.
        if (m_attacker.isHealer() && (id == kNormalAttack || inRange(id, 9100, 9199))) {
            hit(weakestAlly());
        } else if (id == kNormalAttack) {
            attack(Pattern::Single);
        } else if (inRange(id, 2000, 2999) || inRange(id, 9000, 9999)) {
            // Skill 2345 has the hundreds digit 3 and hits three random opponents. A digit from 7
            // to 9 matches no case in attack and gives no targets.
            attack(static_cast<Pattern>(hundreds));
        } else if (id == kSkillRevive) {
            revive();
        } else if (isStatSkill(id)) {
            // The tens digit picks the side: 1 aims at the opponents, any other digit at the
            // card's own side.
            hit(living(id / 10 % 10 == 1 ? m_opponents : m_allies));
        } else if (isHealingSkill(id)) {
            heal(static_cast<HealPattern>(hundreds));
        }
        return std::move(m_results);
    }

private:
    void hit(TEAMDATA* target) {
        if (target) {
            m_results.push_back(getDefenderData(m_fight, m_attacker, *target, m_skill));
        }
    }

    void hit(const Cards& targets) {
        for (TEAMDATA* target : targets) {
            hit(target);
        }
    }

    Cards living(int first, int count = kSideSize) const {
        Cards cards;
        for (int slot = first; slot < first + count; ++slot) {
            if (TEAMDATA* card = m_fight.livingCard(slot)) {
                cards.push_back(card);
            }
        }
        return cards;
    }

    TEAMDATA* weakestAlly() const {
        // Starting from the acting card and replacing it only on a strictly lower ratio leaves a
        // tie with that card, then with the lower slot. The result is never null.
        TEAMDATA* weakest = &m_attacker;
        for (TEAMDATA* ally : living(m_allies)) {
            if (ally->lifeRatio() < weakest->lifeRatio()) {
                weakest = ally;
            }
        }
        return weakest;
    }

    TEAMDATA* singleOpponent() const {
        if (TEAMDATA* taunter = taunterOf(m_fight, m_attacker)) {
            return taunter;
        }
        // Only the front row is checked in the attacker's column. If nobody lives there, the first
        // living opponent in slot order is taken, which need not be the card behind.
        if (TEAMDATA* facing = m_fight.livingCard(m_opponents + (m_attacker.slot - 1) % kRowSize)) {
            return facing;
        }
        const Cards opponents = living(m_opponents);
        return opponents.empty() ? nullptr : opponents.front();
    }

    void attack(Pattern pattern) {
        const int front = m_opponents;
        const int back = m_opponents + kRowSize;
        switch (pattern) {
            case Pattern::All: return hit(living(m_opponents));
            case Pattern::Single: return hit(singleOpponent());
            case Pattern::TwoRandom: return hitRandom(2);
            case Pattern::ThreeRandom: return hitRandom(3);
            case Pattern::FrontRow: return hitRow(front, back);
            case Pattern::BackRow: return hitRow(back, front);
            case Pattern::Column: return hitColumn();
        }
    }

    void hitRandom(std::size_t count) {
        Cards candidates = living(m_opponents);
        // With no more candidates than hits wanted, each is hit once and nothing is drawn. The
        // loop below needs more candidates than hits to reach its count.
        if (candidates.size() <= count) {
            return hit(candidates);
        }
        // A card already taken costs a draw and is passed over.
        while (m_results.size() < count) {
            hit(std::exchange(candidates[m_fight.random.below(static_cast<int>(candidates.size()))], nullptr));
        }
    }

    void hitRow(int first, int otherwise) {
        const Cards row = living(first, kRowSize);
        hit(row.empty() ? living(otherwise, kRowSize) : row);
    }

    void hitColumn() {
        // Without a living opponent no column would give a result, and the loop below, which
        // redraws after an empty column, would not end.
        if (living(m_opponents).empty()) {
            return;
        }
        while (m_results.empty()) {
            const int front = m_opponents + m_fight.random.below(kRowSize);
            hit(m_fight.livingCard(front));
            hit(m_fight.livingCard(front + kRowSize));
        }
    }

    void revive() {
        Cards fallen;
        for (int slot = m_allies; slot < m_allies + kSideSize; ++slot) {
            if (TEAMDATA* ally = m_fight.card(slot); ally && !ally->isLiving()) {
                fallen.push_back(ally);
            }
        }
        // With nobody to bring back, the skill goes to the weakest ally instead, without a draw or
        // a change to the side's living count.
        if (fallen.empty()) {
            return hit(weakestAlly());
        }
        ++m_fight.g_pTeamData->aliveOnSideOf(m_attacker.slot);
        hit(fallen[m_fight.random.below(static_cast<int>(fallen.size()))]);
    }

    void heal(HealPattern pattern) {
        switch (pattern) {
            case HealPattern::All: return hit(living(m_allies));
            case HealPattern::Weakest: return hit(weakestAlly());
            case HealPattern::Two: return healWoundedFirst(2);
            case HealPattern::Three: return healWoundedFirst(3);
        }
    }

    /// The ratio is a whole number, so among the wounded the lowest slots come first, however light their wounds.
    void healWoundedFirst(std::size_t count) {
        Cards allies = living(m_allies);
        // Life of 90 out of 100 gives 0 and 100 out of 100 gives 1. The stable sort keeps slot
        // order among equals, and the floor of 1 prevents a division by zero.
        std::ranges::stable_sort(allies, {}, [](const TEAMDATA* ally) { return ally->hp / std::max(ally->maxHp, 1u); });
        allies.resize(std::min(count, allies.size()));
        hit(allies);
    }

    FightState& m_fight;
    TEAMDATA& m_attacker;
    const SkillUse& m_skill;
    int m_allies;  ///< The first slot of each side.
    int m_opponents;
    std::vector<DEFENDCARD> m_results;
};

}  // namespace

SkillUse selectSkill(FightState& fight, const TEAMDATA& card) {
    const auto use = [&](int id, int rate) { return SkillUse{id, rate, getSkillExtraEffect(fight, id)}; };
    // The order of the tests matters: the flag is read and cleared only for a card with full rage,
    // so a request waits until such a card acts. firesByItself is asked only when there is no
    // request.
    if (card.rage >= kFullRage && (std::exchange(fight.g_bUseBaseSkill, false) || firesByItself(fight, card))) {
        return use(card.skills[0].id, card.skills[0].rate);
    }
    // Entry 0 is kept for full rage, and entries 1 to 3 take turns: rounds 1, 2 and 3 use 1, 2 and
    // 3, and round 4 returns to 1. This relies on rounds being counted from 1.
    const FightSkill& ofRound = card.skills[(fight.g_iRounds - 1) % 3 + 1];
    return isPassiveSkill(ofRound.id) ? use(kNormalAttack, 0) : use(ofRound.id, ofRound.rate);
}

int getSkillExtraEffect(const FightState& fight, int skillId) {
    const auto found = fight.inputs.skills.find(skillId);
    return found == fight.inputs.skills.end() ? kNoEffect : found->second.extraEffect;
}

std::vector<DEFENDCARD> findEnemy(FightState& fight, TEAMDATA& attacker, const SkillUse& skill) {
    if (isRageSkill(skill.id)) {
        // Rage is cleared before the targets are worked out, so that whatever the card gains
        // during its own hits is kept.
        attacker.rage = 0;
    }
    return Aim(fight, attacker, skill).resolve();
}

}  // namespace tavik
