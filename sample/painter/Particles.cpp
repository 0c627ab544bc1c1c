/*
 * Turns a catalogue entry into a particle effect: a property list of settings and a small texture.
 * Each setting comes from the layer's own option, else from the preset of its style, else from the
 * defaults. The merged map serves both as the list of what is written and as the list of options
 * that a layer may use. Whether the layer names a glyph decides the texture, the default tint and
 * the way particles blend.
 */
#include "painter/Lettering.h"
#include "painter/Plist.h"
#include "painter/Textured.h"

namespace tavik::painter {
namespace {

using Settings = std::map<std::string, double>;

// The duration unless a preset or a layer sets one; among the presets only the sparks do.
constexpr double kEndless = -1;
// OpenGL's blend factors.
constexpr double kOne = 1;
constexpr double kSourceAlpha = 770;
constexpr double kOneMinusSourceAlpha = 771;

// Each preset lists just the settings that replace a default. A key must be spelt as in the
// defaults, or it would be written as an additional setting beside the one it was meant to
// replace.
const std::map<std::string, Settings> kPresets{
    {"sparks",
     {{"duration", 0.3},
      {"maxParticles", 140},
      {"particleLifespan", 0.7},
      {"angleVariance", 180},
      {"speed", 210},
      {"speedVariance", 110},
      {"gravityy", -140}}},
    {"fountain", {{"angleVariance", 24}, {"speed", 260}, {"speedVariance", 70}, {"gravityy", -400}}},
    {"flames",
     {{"particleLifespan", 0.8},
      {"angleVariance", 10},
      {"speed", 70},
      {"sourcePositionVariancex", 14},
      {"gravityy", 50}}},
    {"motes",
     {{"maxParticles", 26},
      {"particleLifespan", 1.6},
      {"speed", 32},
      {"sourcePositionVariancex", 60},
      {"sourcePositionVariancey", 40}}},
    {"snowfall", {{"particleLifespan", 7}, {"angle", -90}, {"speed", 80}, {"sourcePositionVariancex", 480}}},
    {"halo",
     {{"particleLifespan", 0.8},
      {"speed", 0},
      {"speedVariance", 0},
      {"sourcePositionVariancex", 90},
      {"sourcePositionVariancey", 90},
      {"radialAcceleration", -220},
      {"tangentialAcceleration", 110}}},
    {"streaks",
     {{"angle", 0},
      {"angleVariance", 0},
      {"speed", 600},
      {"speedVariance", 250},
      {"sourcePositionVariancex", 480},
      {"sourcePositionVariancey", 70}}},
};

// Luminous particles add their light to what lies behind them and shrink further; the others cover
// it. At size 40 they end at 12 and at 32.
Settings defaults(double size, Colour colour, bool luminous) {
    Settings settings{{"maxParticles", 50},
                      {"duration", kEndless},
                      {"particleLifespan", 1.1},
                      {"particleLifespanVariance", 0.25},
                      {"angle", 90},
                      {"angleVariance", 20},
                      {"speed", 60},
                      {"speedVariance", 20},
                      {"startParticleSize", size},
                      {"startParticleSizeVariance", size * 0.35},
                      {"finishParticleSize", size * (luminous ? 0.3 : 0.8)},
                      {"rotationEndVariance", 120},
                      {"blendFuncSource", kSourceAlpha},
                      {"blendFuncDestination", luminous ? kOne : kOneMinusSourceAlpha}};
    // These are zero but still need an entry, since a key that is absent here and in the preset
    // would neither be written nor be accepted from a layer.
    for (const char* key : {"emitterType", "gravityx", "gravityy", "sourcePositionVariancex", "sourcePositionVariancey",
                            "finishParticleSizeVariance", "rotationStart", "rotationStartVariance", "rotationEnd",
                            "radialAcceleration", "tangentialAcceleration"}) {
        settings[key] = 0;
    }
    // Spreads one colour over four keys, such as startColorRed and startColorAlpha.
    const auto setColour = [&settings](const std::string& key, Colour value) {
        settings.insert(
            {{key + "Red", value.r}, {key + "Green", value.g}, {key + "Blue", value.b}, {key + "Alpha", value.a}});
    };
    setColour("startColor", colour.lighter(0.25));
    setColour("finishColor", colour.faded(0));
    setColour("startColorVariance", {0.05, 0.05, 0.05, 0});
    setColour("finishColorVariance", {0, 0, 0, 0});
    return settings;
}

// The plain shapes are white, so that the start and finish colours alone decide how they look. The
// canvas draws into the pixels of the texture, which is why returning the texture is enough.
Image paintTexture(const Layer& layer) {
    Image texture(64, 64);
    Canvas canvas(texture);
    if (!layer.glyph.empty()) {
        drawGlyph(canvas, layer.glyph, canvas.box().inset(2), {.shadow = false});
    } else if (layer.style == "flames" || layer.style == "snowfall") {
        canvas.glow(canvas.box(), kWhite);
    } else {
        canvas.glint(canvas.box().centre(), 31, kWhite);
    }
    return texture;
}

}  // namespace

Textured paintParticles(const Entry& entry) {
    const Layer& layer = entry.layers.front();
    const auto preset = kPresets.find(layer.style);
    if (preset == kPresets.end()) {
        throw ContentError(fmt::format("there is no particle style '{}'", layer.style));
    }
    // Without a glyph the particles are points of light, gold by default. A glyph brings its own
    // colours and is tinted white.
    const bool luminous = layer.glyph.empty();
    Settings settings = preset->second;
    // A merge keeps the keys that are already there, so the preset wins: sparks keep their speed
    // of 210 and take the angle of 90 from the defaults.
    settings.merge(defaults(toNumber(entry.size), layer.tint(luminous ? kGold : kWhite), luminous));

    std::string known;
    std::string entries;
    for (const auto& [key, value] : settings) {
        known += key + ' ';
        entries += plistEntry(key, "real", fmt::format("{:g}", layer.number(key, value)));
    }
    // Checked after the loop, because the list of known options is complete only then.
    layer.allowOnly(known);
    // Just the file name, without its directory. It comes from the same function that names the
    // texture's output file, so the two agree.
    entries += plistEntry("textureFileName", "string", escapeXml(texturePath(entry.path).filename().string()));
    return {plistDocument(entries), paintTexture(layer)};
}

}  // namespace tavik::painter
