/*
 * Moves a card's shadow through the steps of a fight with the timings of CFightCard, but without
 * its turns and jumps. Methods start their actions at once and return the seconds the caller
 * should wait, which need not equal the length of the motion. Attack positions are worked out from
 * the target and the others from the stored home, so a shadow finds its way back from wherever a
 * step left it.
 */
#include "battle/CardShadow.h"

#include "engine/Sprite.h"

namespace tavik {

CCardShadow* CCardShadow::Create(Point home, float scale, FieldSide side) {
    auto* shadow = make<CCardShadow>();
    shadow->m_stance = {home, scale, side};
    // The stance has to be set before any step runs, since all positions and base sizes come from
    // it.
    return place(shadow, sprite("card/shadow.png"), {}, {.scale = 2}) ? shadow : nullptr;
}

Point CCardShadow::groundBefore(Point target, float reach, float scale) const {
    // For a target at (700, 400), reach 75 and scale 1, an own shadow stops at (625, 200) and an
    // enemy's at (775, 200).
    return m_stance.from(target, -reach, -kGroundDepth * scale);
}

Action CCardShadow::stretchTo(float seconds, float x, float y) const {
    return scaleTo(seconds, x * m_stance.scale, y * m_stance.scale);
}

float CCardShadow::prepareStrike() {
    run(spawn(stepTo(0.1f, -35), stretchTo(0.1f, 1.1f, 1.1f)));
    return 0.1f;
}

float CCardShadow::moveStrike(Point target, float scale) {
    run(moveTo(0.1f, groundBefore(target, kStrikeReach, scale)));
    run(stretchTo(0.1f, 0.8f, 1.2f));
    run(scaleTo(0.1f, scale));
    return 0.1f;
}

float CCardShadow::moveKick(Point target, float scale) {
    run(moveTo(0.3f, groundBefore(target, kSwingReach, scale)));
    run(scaleTo(0.1f, scale));
    return 0.3f;
}

float CCardShadow::attackStrike(Point target, float scale) {
    const Point stand = groundBefore(target, kStrikeReach, scale);
    run(scaleTo(0.1f, scale));
    run(sequence(moveTo(0.1f, m_stance.from(stand, -10)), moveTo(0.05f, stand)));
    // The lunge takes 0.15 s; the rest is a pause on the spot.
    return 0.25f;
}

float CCardShadow::attackKick(Point target, float scale) {
    run(scaleTo(0.1f, 1.1f * scale, 1.2f * scale));
    run(moveTo(0.1f, m_stance.from(groundBefore(target, kSwingReach, scale), 70, 25)));
    return 0.35f;
}

float CCardShadow::attackHew(Point target, float scale) {
    const Point stand = groundBefore(target, kSwingReach, scale);
    run(sequence(scaleTo(0.1f, 1.2f * scale), scaleTo(0.1f, scale, 1.45f * scale)));
    // The stand is 160 short of the target, so a step of 180 ends 20 beyond it.
    run(sequence(moveTo(0.1f, m_stance.from(stand, -90)), moveTo(0.1f, m_stance.from(stand, 180))));
    return 0.4f;
}

float CCardShadow::attackContinuous(Point target, float scale) {
    const Point stand = groundBefore(target, kSwingReach, scale);
    const Point start = m_stance.from(stand, -60);
    // The short delays match the moments at which the card turns round. One round takes 0.32 s, so
    // 0.1 + 3 * 0.32 gives the 1.06 returned.
    const Action thereAndBack =
        sequence(moveTo(0.15f, m_stance.from(stand, 270)), delay(0.01f), moveTo(0.15f, start), delay(0.01f));
    run(scaleTo(0.1f, 1.2f * scale));
    run(sequence(moveTo(0.1f, start), repeat(thereAndBack, 3)));
    return 1.06f;
}

float CCardShadow::homeStrike() {
    run(spawn(stepTo(0.1f, 0), stretchTo(0.1f, 1, 1)));
    return 0.1f;
}

float CCardShadow::hitStrike() {
    run(sequence(stepTo(0.1f, -65), stepTo(0.2f, 0)));
    run(sequence(stretchTo(0.1f, 0.9f, 1.5f), stretchTo(0.2f, 1, 1)));
    return 0.3f;
}

float CCardShadow::hitKick() {
    // The repeated positions hold the shadow still while the card is in the air and while it
    // settles.
    run(sequence(stepTo(0.1f, -30), stepTo(0.1f, -30), stepTo(0.1f, 0), stepTo(0.05f, 0)));
    run(sequence(stretchTo(0.1f, 1.2f, 1.2f), delay(0.1f), stretchTo(0.1f, 1.1f, 0.9f), stretchTo(0.2f, 1, 1)));
    return 0.3f;
}

float CCardShadow::hitHew() {
    run(sequence(delay(0.1f), stepTo(0.1f, -60), stepTo(0.1f, -40), stepTo(0.1f, 0)));
    run(sequence(delay(0.1f), stretchTo(0.1f, 1.5f, 0.7f), stretchTo(0.1f, 1.3f, 0.8f), stretchTo(0.1f, 1, 1)));
    return 0.4f;
}

float CCardShadow::hitContinuous() {
    const Action flinch = spawn(stretchTo(0.15f, 1.1f, 1.1f), stepTo(0.15f, -15));
    const Action recover = spawn(stretchTo(0.15f, 1, 1), stepTo(0.15f, 0));
    // Three rounds of 0.15 + 0.15 s make the 0.9 returned, and the last one ends at home in base
    // size.
    run(repeat(sequence(flinch, recover), 3));
    return 0.9f;
}

}  // namespace tavik
