#pragma once

#include "core/MainScene.h"

namespace tavik {

/// The steps of the holy-monster guide, in the order of its script.
enum class HolyStep {
    Town,
    TapChip,
    PickTarget,
    Challenge,
    MainButton,
    AwaitCountdown,
    Result,
    Summon,
    TapAltar,
    PickMonster,
    Replace,
};

inline void showHolyStep(HolyStep step) {
    constexpr int kHolyPilot = 120;
    scene().loadPilotUi(kHolyPilot, static_cast<int>(step), true);
}

}  // namespace tavik
