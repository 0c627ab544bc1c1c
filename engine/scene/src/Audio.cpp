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

// Gives the device each copy in turn until it takes one: a device reports a file it cannot decode as damaged, which
// makes the next folder's copy the one found.
template <class Use>
void withEachCopy(std::string_view path, const Use& use) {
    for (auto file = locate(path); file;) {
        use(*file);
        auto next = assets::find(path);
        if (next == file) {
            return;
        }
        file = std::move(next);
    }
}

}  // namespace

// Music is streamed, so there is nothing to load ahead.
void preloadMusic(std::string_view path) {
    locate(path);
}

void playMusic(std::string_view path, bool loop) {
    if (!assets::find(path)) {
        stopMusic();
    }
    withEachCopy(path, [loop](const std::string& file) { device().playMusic(file, loop); });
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
    withEachCopy(path, [](const std::string& file) { device().loadEffect(file); });
}

void unloadEffect(std::string_view path) {
    if (const auto file = assets::find(path)) {
        device().unloadEffect(*file);
    }
}

int playEffect(std::string_view path, bool loop) {
    int id = kNoSound;
    withEachCopy(path, [&id, loop](const std::string& file) { id = device().playEffect(file, loop); });
    return id;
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
