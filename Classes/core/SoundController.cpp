/*
 * Turns tags and file names into paths and hands them to the audio engine as the player's switches
 * allow; these are read anew whenever something is to play. One controller lives in lasting
 * storage: the first call of instance() builds it, sets both volumes and subscribes it to button
 * clicks, and freeInstance() destroys it and shuts the audio down. The music last asked for is
 * remembered even while music is off, so that resetCfg() can start it later.
 */
#include "core/SoundController.h"

#include "engine/Audio.h"
#include "engine/Lasting.h"
#include "engine/Notifications.h"

namespace tavik {
namespace {

constexpr int kFirstMusicFile = 10000;
constexpr int kFirstEffectFile = 20000;
constexpr int kClickTag = 0;
constexpr float kVolume = 0.5f;

// Tags are offsets into numbered files: music tag 3 is 10003.mp3, and effect tag 0, the click, is
// 20000.mp3.
std::string numberedFile(int number) {
    return std::to_string(number) + ".mp3";
}

std::string musicPath(std::string_view name) {
    return "music/sound/" + std::string(name);
}

std::string effectPath(std::string_view name) {
    return "music/effect/" + std::string(name);
}

std::unique_ptr<CSoundController>& controller() {
    return lasting<std::unique_ptr<CSoundController>>();
}

}  // namespace

CSoundController* CSoundController::instance() {
    if (!controller()) {
        controller() = std::make_unique<CSoundController>();
    }
    return controller().get();
}

void CSoundController::freeInstance() {
    controller().reset();
}

CSoundController::CSoundController() {
    preloadEffectSound(numberedFile(kFirstEffectFile + kClickTag));
    audio::setMusicVolume(kVolume);
    audio::setEffectsVolume(kVolume);
    notifications::observe(this, "BUTTON_CLICK", [this] { playBtnEffect(); });
}

CSoundController::~CSoundController() {
    audio::shutDown();
}

// Reads the settings again each time, so a changed switch counts from the next request. The
// reference is to a member that the next call overwrites.
const _SysCfg& CSoundController::getSysCfg() {
    return m_switches = CFileManager::instance()->readSysCfg();
}

void CSoundController::playBgMscByTag(int tag, bool loop, bool force) {
    const int musicSwitch = getSysCfg().sound;
    // The switch is compared too, since the same tag must still start after music has been turned
    // on.
    if (!force && tag == m_musicTag && musicSwitch == m_musicSwitchAtStart) {
        return;
    }
    m_musicTag = tag;
    m_musicSwitchAtStart = musicSwitch;
    if (musicSwitch != 0 && tag != kNoMusic) {
        audio::playMusic(musicPath(numberedFile(kFirstMusicFile + tag)), loop);
    } else {
        audio::pauseMusic();
    }
}

// Not forced, so nothing happens unless the switch differs from the one stored at the last start.
// Music begun this way loops.
void CSoundController::resetCfg() {
    playBgMscByTag(m_musicTag);
}

void CSoundController::preloadBGMSound(std::string_view name) {
    audio::preloadMusic(musicPath(name));
}

void CSoundController::releaseBGMSound() {
    audio::stopMusic();
}

bool CSoundController::effectsOn() {
    return getSysCfg().effect != 0;
}

void CSoundController::playEffctByTag(int tag) {
    playEffct(numberedFile(kFirstEffectFile + tag));
}

void CSoundController::playBtnEffect() {
    playEffctByTag(kClickTag);
}

int CSoundController::playEffct(std::string_view name, bool loop) {
    return effectsOn() ? audio::playEffect(effectPath(name), loop) : audio::kNoSound;
}

void CSoundController::stopEffectSound(int id) {
    if (!effectsOn()) {
        return;
    }
    if (id == kAllEffects) {
        audio::stopAllEffects();
    } else {
        audio::stopEffect(id);
    }
}

void CSoundController::preloadEffectSound(std::string_view name) {
    audio::preloadEffect(effectPath(name));
}

void CSoundController::releaseEffectSound(std::string_view name) {
    audio::unloadEffect(effectPath(name));
}

}  // namespace tavik
