/*
 * Changes a card's life, rage and lasting effects in the fight state. Life changes go through one
 * clamp, so it stays between 0 and the largest `int`. Effects sit in a map by id, where ranges of
 * ids tell the kinds apart and decide which effects displace or cleanse others. Storing an effect
 * and changing the values it stands for are separate steps, as are losing life and being counted
 * dead.
 */
#include "battle/rules/Effects.h"

#include <algorithm>
#include <limits>

namespace tavik {
namespace {

constexpr int kEffectRounds = 2;

// Takes 64 bits so that the callers' sums cannot overflow before the clamp: a life of 10 less 25
// arrives as -15 and is stored as 0.
void setLife(TEAMDATA& card, std::int64_t life) {
    card.hp = static_cast<int>(std::clamp<std::int64_t>(life, 0, std::numeric_limits<int>::max()));
}

void removeEffects(TEAMDATA& card, bool (*matches)(int id)) {
    std::erase_if(card.effects, [=](const auto& entry) { return matches(entry.first); });
}

/// A card holds one disabling effect and one damage over time: a new one takes the old one's place.
void makeRoomFor(TEAMDATA& card, int effectId) {
    if (card.effects.contains(effectId) || !(isDisablingEffect(effectId) || isDamageOverTime(effectId))) {
        return;
    }
    // Effects of one kind share their thousand. For an id of 1002 the search starts at 1000, and a
    // first entry up to 1999 is the rival. Erasing one is enough, as no second is ever let in.
    const int thousand = effectId / 1000;
    const auto rival = card.effects.lower_bound(thousand * 1000);
    if (rival != card.effects.end() && rival->first / 1000 == thousand) {
        card.effects.erase(rival);
    }
}

}  // namespace

void addLife(TEAMDATA& card, std::uint32_t amount) {
    setLife(card, std::int64_t{card.hp} + amount);
}

void restoreLife(TEAMDATA& card, std::uint32_t amount) {
    setLife(card, std::min<std::int64_t>(std::int64_t{card.hp} + amount, card.maxHp));
}

void takeLife(TEAMDATA& card, std::uint32_t amount) {
    setLife(card, std::int64_t{card.hp} - amount);
}

// Call it once per death: the side's count is lowered without a look at whether the card was still
// alive.
void countDeath(FightState& fight, TEAMDATA& card) {
    card.alive = false;
    --fight.g_pTeamData->aliveOnSideOf(card.slot);
}

bool firesByItself(const FightState& fight, const TEAMDATA& card) {
    return fight.g_iControlModel == FightMode::Automatic || !isOwnSlot(card.slot);
}

// A card the player commands only gets the rage; its skill waits for an order through `queueStep`.
void fillRage(FightState& fight, TEAMDATA& card) {
    card.rage = kFullRage;
    if (firesByItself(fight, card)) {
        fight.g_queueBaseSkill.push(card.slot);
    }
}

TEAMDATA* taunterOf(const FightState& fight, const TEAMDATA& card) {
    const auto taunt = card.effects.find(kEffectTaunt);
    // A taunt whose source has died yields null although its entry is still there.
    return taunt == card.effects.end() ? nullptr : fight.livingCard(taunt->second.source);
}

bool releaseTaunts(FightState& fight, const TEAMDATA& fallen, int source) {
    bool released = false;
    const int first = firstOpponentOf(fallen.slot);
    for (int slot = first; slot < first + kSideSize; ++slot) {
        TEAMDATA* card = fight.livingCard(slot);
        if (!card) {
            continue;
        }
        const auto taunt = card->effects.find(kEffectTaunt);
        if (taunt == card->effects.end()) {
            break;
        }
        if (taunt->second.source == source) {
            card->effects.erase(taunt);
            released = true;
        }
    }
    return released;
}

// Cleansing counts a taunt as harmful and removes it, so dispelling, which clears the rest of
// 4000-4999, leaves it alone. Other instant effects store nothing.
void placeEffect(TEAMDATA& target, int effectId, int source, std::uint32_t value) {
    if (effectId == kEffectCleanse) {
        removeEffects(target,
                      [](int id) { return isDisablingEffect(id) || isDamageOverTime(id) || id == kEffectTaunt; });
    } else if (effectId == kEffectDispel) {
        removeEffects(target, [](int id) { return inRange(id, 4000, 4999) && id != kEffectTaunt; });
    } else if (effectId != kNoEffect && !isInstantEffect(effectId)) {
        makeRoomFor(target, effectId);
        // Storing an id again overwrites the entry, so its rounds start over at 2 with the new
        // source and value.
        target.effects[effectId] = {source, kEffectRounds, static_cast<int>(value)};
    }
}

// Goes back to the base values rather than subtracting the change, so it need not know how large
// that was. Skill powers go back with the attack. The entry in `effects` is left to the caller,
// and ids without a stored change do nothing.
void undoEffect(TEAMDATA& card, int effectId) {
    switch (effectId) {
        case kEffectAttackChanged:
            card.attack = static_cast<int>(card.baseAttack);
            for (auto& skill : card.skills) {
                skill.power = skill.basePower;
            }
            break;
        case kEffectDefenceChanged: card.defence = static_cast<int>(card.baseDefence); break;
        case kEffectFlatShield: card.flatReduction = 0; break;
        case kEffectPercentShield: card.reductionPercent = 0; break;
        default: break;
    }
}

}  // namespace tavik
