#pragma once

#include <functional>

#include "battle/rules/FightState.h"

// The course of a fight: `beginFight`, `applyOpeningRage`, then `computeStep` and a commit in turn.
namespace tavik {

/// Leaves the pages of a replay in place. The team data must outlive the fight.
void beginFight(FightState& fight, CFightCardTeamData& team, FightMode mode, FightInputs inputs);
void initCardOrder(FightState& fight);

/// The slot that acts next, `kRoundEndStep`, or `kFightOverStep` once the outcome is set.
int getCardOrder(FightState& fight);
/// Stores that step. False when there is nothing to show for it.
bool fightDataGenerator(FightState& fight, int step);
/// Stores the next step that can be shown; false when the fight is over instead.
bool computeStep(FightState& fight);

// These changes wait for the moment at which they are shown, since the presentation reads the state before them.

/// Gives one card its rage for each passive skill.
void applyOpeningRage(TEAMDATA& card, const RageGains& gains);
/// Gives every card its rage for each passive skill.
void applyOpeningRage(CFightCardTeamData& team);
/// Settles the deaths and revivals of the action at the front of `attackList`. Doing so twice is harmless.
void commitAction(FightState& fight);
/// Commits that action and drops it, with its twin in the server's list.
void removeHead(FightState& fight);
/// Takes the remaining life of the cards that the round end killed.
void commitRoundEnd(FightState& fight);

/// Plays a begun fight to its end with no screen. `onStep` sees each step before it is committed.
FightOutcome playOut(FightState& fight, const std::function<void()>& onStep = {});

}  // namespace tavik
