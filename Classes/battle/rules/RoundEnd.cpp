/*
 * Closes a battle round. A computed fight works through the living cards slot by slot; a replay
 * takes its outcome from the front of the stored queue, and that head is then dropped. Either way
 * the records go into one container keyed by slot minus one, emptied at each call, so a round's
 * records must be read before the next round ends.
 */
#include "battle/rules/RoundEnd.h"

#include "battle/rules/Effects.h"

namespace tavik {
namespace {

int lossFrom(const FightState& fight, int effectId, const EXTRAEFFECT& effect) {
    const auto percent = fight.inputs.effectPercents.find(effectId);
    if (!isDamageOverTime(effectId) || percent == fight.inputs.effectPercents.end()) {
        return 0;
    }
    // The product is formed in 64 bits because it can pass the int range before the division. 20
    // percent of 355 is 7100 / 100 = 71.
    return static_cast<int>(std::int64_t{percent->second} * effect.value / 100);
}

void succumb(FightState& fight, TEAMDATA& card, int killerSlot) {
    if (TEAMDATA* killer = fight.card(killerSlot)) {
        killer->rage += fight.g_pTeamData->rageGains.kill;
        if (killer->rage > kFullRage) {
            fillRage(fight, *killer);
        }
    }
    card.effects.clear();
    countDeath(fight, card);
}

DOTCOUNT endRoundOf(FightState& fight, TEAMDATA& card) {
    DOTCOUNT record{.slot = card.slot - 1, .rage = card.rage};
    for (auto entry = card.effects.begin(); entry != card.effects.end();) {
        auto& [id, effect] = *entry;
        if (const int loss = lossFrom(fight, id, effect); loss != 0) {
            record.loss = loss;
            if (static_cast<std::uint32_t>(card.hp) <= static_cast<std::uint32_t>(loss)) {
                record.dead = true;
                succumb(fight, card, effect.source);
                // succumb has emptied card.effects, so entry and effect no longer refer to
                // anything; the loop must not touch them again.
                break;
            }
            takeLife(card, loss);
        }
        // An effect with 2 rounds left drops to 1 and is recorded as still running; one with 1
        // left drops to 0 and is undone. erase returns the next entry, so only the surviving
        // branch advances the iterator.
        if (--effect.roundsLeft > 0) {
            record.effects.push_back(id);
            ++entry;
        } else {
            undoEffect(card, id);
            entry = card.effects.erase(entry);
        }
    }
    return record;
}

DOTCOUNT replayRoundEndOf(TEAMDATA& card, DOTCOUNT record) {
    record.slot = card.slot - 1;
    card.rage = record.rage;
    if (record.dead) {
        card.alive = false;
        record.effects.clear();
        return record;
    }
    takeLife(card, record.loss);
    card.effects.clear();
    for (const int id : record.effects) {
        // The record names only the effects that remain; a replay takes the loss itself from the
        // record, so the entries stay at their defaults.
        card.effects[id] = {};
    }
    return record;
}

void removeDotHead(FightState& fight) {
    if (!fight.allDots.empty()) {
        fight.allDots.pop_front();
    }
}

}  // namespace

void getDot(FightState& fight) {
    ++fight.g_iRounds;
    fight.g_pDotCount.clear();
    if (!fight.isReplay()) {
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            if (TEAMDATA* card = fight.livingCard(slot)) {
                fight.g_pDotCount[slot - 1] = endRoundOf(fight, *card);
            }
        }
    } else if (!fight.allDots.empty()) {
        for (const auto& [slot, record] : fight.allDots.front()) {
            if (TEAMDATA* card = fight.card(slot)) {
                fight.g_pDotCount[slot - 1] = replayRoundEndOf(*card, record);
            }
        }
    }
    removeDotHead(fight);
}

}  // namespace tavik
