#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Label.h"

namespace tavik {

class TextEngine {
public:
    virtual ~TextEngine() = default;
    // The room that the text takes, wrapped at the box's width if it has one.
    virtual Size measure(std::string_view text, const LabelStyle& style) = 0;
    // White text in an image of `size` times `scale` pixels.
    virtual Image rasterise(std::string_view text, const LabelStyle& style, Size size, float scale) = 0;
};

// Takes paths on disk. The default of each call does nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void playMusic(const std::string& /*file*/, bool /*loop*/) {}
    virtual void setMusicPaused(bool /*paused*/) {}
    virtual void stopMusic() {}
    virtual bool isMusicPlaying() const { return false; }
    virtual void setMusicVolume(float /*volume*/) {}
    virtual void loadEffect(const std::string& /*file*/) {}
    virtual void unloadEffect(const std::string& /*file*/) {}
    virtual int playEffect(const std::string& /*file*/, bool /*loop*/) { return -1; }
    virtual void stopEffect(int /*id*/) {}
    virtual void stopAllEffects() {}
    virtual void setEffectsVolume(float /*volume*/) {}
    virtual void close() {}
};

// What the scene graph needs of the machine. Without a text engine, labels get an estimated size and draw nothing.
struct Platform {
    std::unique_ptr<TextEngine> text;
    std::unique_ptr<AudioDevice> audio;
};

Platform& platform();

}  // namespace tavik
