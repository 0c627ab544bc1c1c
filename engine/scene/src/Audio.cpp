#include "engine/Audio.h"

#include "engine/Assets.h"
#include "engine/Lasting.h"
#include "engine/Platform.h"

namespace tavik::audio {
namespace {

AudioDevice& device() {
    return platform().audio ? *platform().audio : lasting<AudioDevice>();
}

std::optional<std::string> locate(std::string_view path) {
    auto file = assets::find(path);
    if (!file) {
        assets::reportMiss("sound", path);
    }
    return file;
}

}  // namespace

// Music is streamed, so there is nothing to load ahead.
void preloadMusic(std::string_view path) {
    locate(path);
}

void playMusic(std::string_view path, bool loop) {
    if (const auto file = locate(path)) {
        device().playMusic(*file, loop);
    } else {
        stopMusic();
    }
}

void pauseMusic() {
    device().setMusicPaused(true);
}

void resumeMusic() {
    device().setMusicPaused(false);
}

void stopMusic() {
    device().stopMusic();
}

bool isMusicPlaying() {
    return device().isMusicPlaying();
}

void setMusicVolume(float volume) {
    device().setMusicVolume(volume);
}

void preloadEffect(std::string_view path) {
    if (const auto file = locate(path)) {
        device().loadEffect(*file);
    }
}

void unloadEffect(std::string_view path) {
    if (const auto file = assets::find(path)) {
        device().unloadEffect(*file);
    }
}

int playEffect(std::string_view path, bool loop) {
    const auto file = locate(path);
    return file ? device().playEffect(*file, loop) : kNoSound;
}

void stopEffect(int id) {
    device().stopEffect(id);
}

void stopAllEffects() {
    device().stopAllEffects();
}

void setEffectsVolume(float volume) {
    device().setEffectsVolume(volume);
}

void shutDown() {
    device().close();
}

}  // namespace tavik::audio
