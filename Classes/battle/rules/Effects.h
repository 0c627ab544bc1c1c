#pragma once

#include "battle/rules/FightState.h"

// Changes to a card's life, rage and lasting effects that actions, round ends and replays share.
namespace tavik {

/// Adds life without regard to the maximum.
void addLife(TEAMDATA& card, std::uint32_t amount);
/// Adds life up to the maximum.
void restoreLife(TEAMDATA& card, std::uint32_t amount);
/// Takes life, down to 0.
void takeLife(TEAMDATA& card, std::uint32_t amount);
void countDeath(FightState& fight, TEAMDATA& card);

/// Whether the card uses its rage skill without being told to.
bool firesByItself(const FightState& fight, const TEAMDATA& card);
/// Sets the rage to full, and queues the rage skill of a card that fires by itself.
void fillRage(FightState& fight, TEAMDATA& card);

/// The living card that has taunted this one, or null.
TEAMDATA* taunterOf(const FightState& fight, const TEAMDATA& card);
/// Frees the fallen card's opponents from the taunts of `source`, as far as the first of them that is not taunted.
/// Tells whether it freed any.
bool releaseTaunts(FightState& fight, const TEAMDATA& fallen, int source);

/// Stores a lasting effect, or removes those that a cleansing one removes.
void placeEffect(TEAMDATA& target, int effectId, int source, std::uint32_t value);
/// Takes back the change of a card's values for which the effect stands.
void undoEffect(TEAMDATA& card, int effectId);

}  // namespace tavik
