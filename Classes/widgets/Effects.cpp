/*
 * Wraps the creation of frame effects and particles, and gives a sprite one of three looks.
 */
#include "widgets/Effects.h"

namespace tavik {
namespace {

// Sets blend and colour together, so that one look fully replaces another.
void shade(Sprite& picture, Blend blend, Colour colour) {
    picture.setBlend(blend);
    picture.setColour(colour);
}

}  // namespace

CPlayFrameNumber* playEffectNumber(std::string_view name, unsigned count, bool loop) {
    auto* effect = CPlayFrameNumber::create();
    effect->playEffect(name, count, loop);
    return effect;
}

ParticleSystem* particleBurst(std::string_view plist) {
    return particles(plist, {.additive = true, .removedWhenDone = true});
}

void highLightCCSprite(Sprite& picture) {
    shade(picture, Blend::Additive, {244, 244, 244});
}

void darkenCCSprite(Sprite& picture) {
    // In additive blending a darker colour adds less light: about a quarter here, against nearly
    // all of it at 244.
    shade(picture, Blend::Additive, {65, 66, 67});
}

void resetCCSprite(Sprite& picture) {
    shade(picture, Blend::Normal, {255, 255, 255});
}

}  // namespace tavik
