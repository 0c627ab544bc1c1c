#pragma once

#include <string_view>

#include "core/FileManager.h"
#include "engine/Object.h"

namespace tavik {

/// Plays music and effects, and every button's click, as far as the player's switches allow at that moment.
class CSoundController : public Object {
public:
    static constexpr int kAllEffects = -1;

    static CSoundController* instance();
    static void freeInstance();

    CSoundController();
    ~CSoundController() override;

    /// Unless forced, music that is already playing goes on undisturbed.
    void playBgMscByTag(int tag, bool loop = true, bool force = false);
    /// Applies a changed music switch to the music last asked for.
    void resetCfg();
    void preloadBGMSound(std::string_view name);
    void releaseBGMSound();

    void playEffctByTag(int tag);
    /// Takes a file name such as "upgrade.mp3". Returns the sound's id, or -1 when it does not play.
    int playEffct(std::string_view name, bool loop = false);
    void stopEffectSound(int id = kAllEffects);
    void preloadEffectSound(std::string_view name);
    void releaseEffectSound(std::string_view name);
    bool effectsOn();

private:
    static constexpr int kNoMusic = -1;

    const _SysCfg& getSysCfg();
    void playBtnEffect();

    _SysCfg m_switches;
    int m_musicTag = kNoMusic;
    int m_musicSwitchAtStart = 0;
};

inline CSoundController& sound() {
    return *CSoundController::instance();
}

}  // namespace tavik
