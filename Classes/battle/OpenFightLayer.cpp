/*
 * Plays the splash that opens a fight: a black cover fades away while two pictures slide in from
 * the sides, or three boss pictures arrive, with particles and a sound on landing. The timers in
 * Open() run apart from the picture sequences, so a change to one has to be matched in the other.
 */
#include "battle/OpenFightLayer.h"

#include "core/SoundController.h"
#include "core/Ui.h"
#include "engine/Particles.h"

namespace tavik {
namespace {

enum Z { kBlackZ, kParticleZ, kPictureZ };

}  // namespace

void COpenFightLayer::Open(bool boss) {
    place(this, colourLayer(kBlack, 255), {}, {.z = kBlackZ})->run(fadeOut(0.4f));
    boss ? showBoss() : showVersus();
    // Timed here, so that the splash ends even when its pictures are missing.
    after(boss ? 0.4f : 0.6f, [this] { PlayParticle(); });
    // These equal the length of the picture sequences: 1.5 s for the boss, 1.4 s otherwise. The
    // particles above come as the pictures land, at 0.3 + 0.1 and 0.4 + 0.2 s.
    after(boss ? 1.5f : 1.4f, [this] { OnPlayEnd(); });
}

void COpenFightLayer::Close() {
    place(this, colourLayer(kBlack, 0), {}, {.z = kBlackZ})->run(fadeIn(0.8f));
}

void COpenFightLayer::showVersus() {
    const auto slideIn = [this](std::string_view picture, Point from, Point to) {
        animate(
            place(this, sprite(picture), from, {.z = kPictureZ}),
            sequence(delay(0.4f), moveTo(0.2f, to), scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1), delay(0.4f), fadeOut(0.2f)));
    };
    slideIn("ui/vs1.png", {-80, 340}, {440, 340});
    slideIn("ui/vs2.png", {1085, 290}, {540, 290});
}

void COpenFightLayer::showBoss() {
    animate(place(this, sprite("ui/boss1.png"), kWindowCentre + Point{0, 30}, {.z = kPictureZ, .scale = 0.1f}),
            sequence(scaleTo(0.2f, 1.3f), scaleTo(0.1f, 1), delay(1), fadeOut(0.2f)));

    const auto slamIn = [this](std::string_view picture, Point edge, float fromY, float toY) {
        animate(place(this, sprite(picture), {kWindowCentre.x, fromY}, {.z = kPictureZ, .anchor = edge}),
                sequence(delay(0.3f), moveTo(0.1f, {kWindowCentre.x, toY}), scaleTo(0.1f, 1.2f), scaleTo(0.05f, 1),
                         delay(0.75f), fadeOut(0.2f)));
    };
    // Each picture starts just outside the screen, held by its leading edge. The edges stop 10
    // past the middle, so the two overlap by 20.
    slamIn("ui/boss2.png", anchor::kTop, 0, kWindowCentre.y + 10);
    slamIn("ui/boss3.png", anchor::kBottom, kWindowSize.height, kWindowCentre.y - 10);
}

void COpenFightLayer::PlayParticle() {
    sound().playEffct("openfight.mp3");
    place(this, particles("particles/upgrade_advanced.plist"), kWindowCentre, {.z = kParticleZ});
}

}  // namespace tavik
