#pragma once

namespace tavik {

struct FightState;

/// Ends the round: deals damage over time, counts the effects down and stores what happened in `g_pDotCount`.
/// A card that dies of it keeps its life until `commitRoundEnd`.
void getDot(FightState& fight);

}  // namespace tavik
