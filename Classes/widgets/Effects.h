#pragma once

#include <string_view>

#include "engine/Particles.h"
#include "widgets/PlayFrameNumber.h"

namespace tavik {

// A frame effect that is already playing; never null.
CPlayFrameNumber* playEffectNumber(std::string_view name, unsigned count, bool loop);

inline CPlayFrameNumber* effectOnce(std::string_view name) {
    return playEffectNumber(name, 1, false);
}
inline CPlayFrameNumber* effectForever(std::string_view name) {
    return playEffectNumber(name, 1, true);
}

// Additive particles that remove themselves when they are done. Null when the file is missing.
ParticleSystem* particleBurst(std::string_view plist);

void highLightCCSprite(Sprite& picture);
void darkenCCSprite(Sprite& picture);
void resetCCSprite(Sprite& picture);

}  // namespace tavik
