#pragma once

#include <string_view>

// The audio player. Without a device, or with a file missing, every call is silent.
namespace tavik::audio {

inline constexpr int kNoSound = -1;

void preloadMusic(std::string_view path);
void playMusic(std::string_view path, bool loop);
void pauseMusic();
void resumeMusic();
void stopMusic();
// False while it is paused, and once music that does not loop has ended.
bool isMusicPlaying();
void setMusicVolume(float volume);

void preloadEffect(std::string_view path);
void unloadEffect(std::string_view path);
// The sound's id, or kNoSound.
int playEffect(std::string_view path, bool loop = false);
void stopEffect(int id);
void stopAllEffects();
void setEffectsVolume(float volume);

// Closes the device; playing opens it again.
void shutDown();

}  // namespace tavik::audio
