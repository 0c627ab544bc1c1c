#pragma once

#include <memory>
#include <vector>

#include "battle/rules/FightState.h"

// Battles set up by hand, with the sample world's cards and no server.
namespace tavik::staged {

/// A sturdy card with no skills.
TEAMDATA card(int slot, int cardId);
std::shared_ptr<CFightCardTeamData> teams(FightType type, const std::vector<TEAMDATA>& cards);
/// Twelve cards. Each side has, in slot order, the styles hew, kick, strike, fire, continuous and healing.
std::shared_ptr<CFightCardTeamData> fullField(FightType type);

DEFENDCARD hit(int slot, std::uint32_t value, int effectId = kNoEffect);

/// Adds a step to the replay that is about to start.
void script(const CARDATTACK& action);
void scriptRoundEnd(const DOTCOUNT& result);

void start(std::shared_ptr<CFightCardTeamData> team, FightMode mode);

}  // namespace tavik::staged
