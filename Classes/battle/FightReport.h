#pragma once

#include "data/Kinds.h"

namespace tavik {

/// Ends a fight that has been shown: a replay goes on to its result screen, any other asks the server for its result.
void reportFight(FightType type, bool won, int survivors);

}  // namespace tavik
