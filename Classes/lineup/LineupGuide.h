#pragma once

#include "events/PilotManager.h"

namespace tavik {

// The steps of the tutorial that pass through the line-up.
inline constexpr int kGuideFillPlace = 8;
inline constexpr int kGuideWearWeapon = 10;
inline constexpr int kGuideStrengthenWeapon = 11;
inline constexpr int kGuideLevelUp = 13;

}  // namespace tavik
