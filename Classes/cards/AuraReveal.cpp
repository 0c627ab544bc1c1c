/*
 * Plays a pulsing aura with particles and sound on a given layer, then hands the aura to the
 * caller's function, which shows the result.
 */
#include "cards/AuraReveal.h"

#include "core/SoundController.h"
#include "core/Ui.h"
#include "widgets/Effects.h"

namespace tavik {
namespace {

constexpr std::string_view kAura = "ui/yellowAura.png";

void pulse(Node* aura, float factor) {
    animate(aura, spawn(scaleBy(0.6f, factor), rotateBy(0.6f, 180)));
}

void ripple(Node* layer, int z) {
    animate(place(layer, sprite(kAura), kWindowCentre, {.z = z}),
            sequence(spawn(scaleBy(0.2f, 2), fadeIn(0.2f)), spawn(scaleBy(0.2f, 1.2f), fadeOut(0.2f))));
}

}  // namespace

void playAuraReveal(Node* layer, std::function<void(Node* aura)> reveal) {
    place(layer, particleBurst("particles/cardhecheng.plist"), kWindowCentre, {.z = 100});
    sound().playEffct(kRevealSound);
    place(layer, nineSlice("ui/tipBgForSure.jpg", {960, 640}), kWindowCentre);

    // The aura is held weakly because the delayed steps can outlive it; the caller's function must
    // therefore accept null.
    const Weak<Node> aura = place(layer, sprite(kAura), kWindowCentre, {.z = 4, .scale = 1.6f});
    const auto shrinkWithRipple = [layer, aura](int z) {
        return call([layer, aura, z] {
            pulse(aura.get(), 0.8f);
            ripple(layer, z);
        });
    };
    pulse(aura.get(), 1.25f);
    // The delays add up to 0.6 + 0.4 + 0.6 + 0.6 = 2.2 seconds before the reveal. Growing by 1.25
    // and shrinking by 0.8 cancel out, so the two pairs aim back at the starting scale.
    layer->run(sequence(delay(0.6f), shrinkWithRipple(2), delay(0.4f), call([aura] { pulse(aura.get(), 1.25f); }),
                        delay(0.6f), shrinkWithRipple(3), delay(0.6f),
                        call([aura, reveal = std::move(reveal)] { reveal(aura.get()); })));
}

}  // namespace tavik
