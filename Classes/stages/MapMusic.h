#pragma once

#include "core/SoundController.h"
#include "engine/Audio.h"

namespace tavik {

inline constexpr int kMapMusic = 0;
/// How often a screen tries `startMapMusicIfQuiet` again.
inline constexpr int kMapMusicRetries = 100;

/// Lets the previous screen's music play to its end first. Tells whether the map's has started.
inline bool startMapMusicIfQuiet() {
    if (audio::isMusicPlaying()) {
        return false;
    }
    sound().playBgMscByTag(kMapMusic, true, true);
    return true;
}

}  // namespace tavik
