#pragma once

#include "core/SoundController.h"

namespace tavik {

/// The tune that runs on from the start panel through the role choice and the loading screen.
inline void playLoginMusic() {
    constexpr int kLoginMusic = 5;
    sound().playBgMscByTag(kLoginMusic);
}

}  // namespace tavik
