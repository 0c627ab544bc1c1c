#pragma once

#include "core/NotBuiltYet.h"

namespace tavik {

class CCButton;

// The steps of the tutorial that pass through the line-up.
inline constexpr int kGuideFillPlace = 8;
inline constexpr int kGuideWearWeapon = 10;
inline constexpr int kGuideStrengthenWeapon = 11;
inline constexpr int kGuideLevelUp = 13;

// Lets a button, which may be null, be pressed through the tutorial's overlay.
inline void raiseForGuide(CCButton* button) {
    if (button) {
        notBuiltYet("CPilotManager::setButtonPriority(button) on scene().getPilotManager()");
    }
}

}  // namespace tavik
