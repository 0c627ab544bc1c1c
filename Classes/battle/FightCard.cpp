/*
 * Creates a fight card and animates its part in a battle: wind-up, approach, blow, return, and the
 * reactions of the card that is hit. A step starts several actions side by side for place, angle
 * and size, and returns the seconds to wait before the next one. Offsets and angles are written
 * for the own side and mirrored through the stance, which also holds the home and base scale that
 * cards return to. Attack steps instead take the target's position and the scale to assume there.
 */
#include "battle/FightCard.h"

#include <array>

#include "core/Ui.h"
#include "engine/Particles.h"

namespace tavik {
namespace {

enum Z { kReadyGlowZ = -2, kMissileZ = 100, kLifeBarZ = 104 };

}  // namespace

CFightCard* CFightCard::Create(std::string_view pictureFrame, Point home, float scale, std::string_view name, bool boss,
                               FieldSide side) {
    auto* card = make<CFightCard>();
    // The figure has to be loaded first, because m_picture is flipped below.
    if (!card->showPicture(pictureFrame)) {
        return nullptr;
    }
    // A boss created at scale 0.6 gets a base of 0.9, which stretchTo then multiplies.
    card->m_stance = {home, boss ? kBossEnlargement * scale : scale, side};
    card->m_boss = boss;
    card->setPosition(home);
    card->setScale(scale);
    // Flips the figure alone, so the life bar and the name are not mirrored.
    card->m_picture->setFlipX(side == FieldSide::Enemy);

    Sprite* track = place(card, sprite("card/life2.png"), {0, -160}, {.z = kLifeBarZ, .scale = 2});
    if (!track) {
        return nullptr;
    }
    card->m_lifeBar = place(track, progress("card/life1.png", 100), sizeOf(track).centre());
    card->setCardName(name);
    return card;
}

void CFightCard::resetHp(float percent) {
    // Create insists on the bar's background but not on its filling, so a card may have no bar to
    // set.
    if (m_lifeBar) {
        m_lifeBar->setPercent(percent);
    }
}

Action CFightCard::stretchTo(float seconds, float x, float y) const {
    return scaleTo(seconds, x * m_stance.scale, y * m_stance.scale);
}

float CFightCard::prepareStrike() {
    run(spawn(stepTo(0.1f, -35), turnTo(0.1f, -40), stretchTo(0.1f, 1.1f, 1.1f)));
    return 0.1f;
}

float CFightCard::prepareMagic() {
    // The turns last the full 0.35 s returned; the hop and the swelling start 0.1 s in and end at
    // 0.4 s at the latest, with the card upright, at home and in base size.
    run(sequence(turnTo(0.1f, -50), turnTo(0.1f, 0), turnTo(0.1f, -30), turnTo(0.05f, 0)));
    run(sequence(delay(0.1f), stepTo(0.1f, 0, 20), stepTo(0.1f, 0)));
    run(sequence(delay(0.1f), stretchTo(0.1f, 1.3f, 1.3f), stretchTo(0.1f, 1, 1)));
    return 0.35f;
}

float CFightCard::moveStrike(Point target, float scale) {
    run(moveTo(0.1f, m_stance.from(target, -kStrikeReach)));
    run(stretchTo(0.1f, 0.8f, 1.2f));
    run(scaleTo(0.1f, scale));
    run(turnTo(0.1f, 5));
    return 0.1f;
}

float CFightCard::moveKick(Point target, float scale) {
    // The turn lasts as long as the approach, so the card arrives already tilted.
    run(turnTo(0.3f, 60));
    return moveHew(target, scale);
}

float CFightCard::moveHew(Point target, float scale) {
    run(moveTo(0.3f, m_stance.from(target, -kSwingReach)));
    run(scaleTo(0.1f, scale));
    return 0.3f;
}

float CFightCard::moveMagic(Point target, float scale, Element element, Node* field) {
    constexpr std::array kMissiles{"ice.png", "fire.png", "thunder.png", "bones.png"};
    // Unseen and None come after the four missiles in the enum, so this test also keeps the index
    // into kMissiles in range. The array must stay in the enum's order.
    if (element >= Element::Unseen) {
        return element == Element::Unseen ? 0.1f : 0;
    }
    Sprite* missile = frameSprite(kMissiles[static_cast<std::size_t>(element)]);
    // The missile belongs to the field, not to the card, so the card's own movements do not carry
    // it along.
    place(field, flipped(missile, m_stance.side == FieldSide::Enemy), m_stance.home,
          {.z = kMissileZ,
           .scale = 2 * m_stance.scale,
           .rotation = rotationAlong(m_stance.home - target, m_stance.side)});
    // It goes from twice the attacker's base scale to twice the given one, then removes itself.
    animate(missile, sequence(spawn(moveTo(0.4f, target), scaleTo(0.4f, 2 * scale)), removeSelf()));
    return 0.4f;
}

float CFightCard::attackStrike(Point target, float scale) {
    const Point stand = m_stance.from(target, -kStrikeReach);
    run(scaleTo(0.1f, scale));
    run(sequence(moveTo(0.1f, m_stance.from(stand, -10)), moveTo(0.05f, stand)));
    run(sequence(turnTo(0.1f, 0), turnTo(0.05f, 5)));
    return 0.25f;
}

float CFightCard::attackKick(Point target, float scale) {
    run(sequence(turnTo(0.1f, -100), turnTo(0.1f, -90), turnTo(0.05f, -100)));
    run(scaleTo(0.1f, 1.1f * scale, 1.2f * scale));
    // 70 - 160 puts the card 90 short of the target, and 25 above its centre.
    run(moveTo(0.1f, m_stance.from(target, 70 - kSwingReach, 25)));
    return 0.35f;
}

float CFightCard::attackHew(Point target, float scale) {
    const Point stand = m_stance.from(target, -kSwingReach);
    // turnTo mirrors the angle as well, so own cards swing 80, 70, 80 and the enemy's -80, -90,
    // -80.
    const float recoil = m_stance.side == FieldSide::Own ? 70 : 90;
    run(sequence(scaleTo(0.1f, 1.2f * scale), scaleTo(0.1f, scale, 1.45f * scale)));
    run(sequence(turnTo(0.1f, -50), turnTo(0.1f, 80), turnTo(0.05f, recoil), turnTo(0.05f, 80)));
    run(sequence(moveTo(0.1f, m_stance.from(stand, -90, 30)), moveTo(0.1f, m_stance.from(stand, 180))));
    return 0.4f;
}

float CFightCard::attackContinuous(Point target, float scale) {
    const Point stand = m_stance.from(target, -kSwingReach);
    const float size = 1.2f * scale;
    // One lean takes 0.16 s, exactly one run of thereAndBack with its turn.
    const auto lean = [this](float degrees) { return sequence(turnTo(0.01f, degrees), delay(0.15f)); };
    // The negative x scale makes the card face the way it runs back, and the last step restores it
    // for the next round.
    const Action thereAndBack = sequence(moveTo(0.15f, m_stance.from(stand, 270)), scaleTo(0.01f, -size, size),
                                         moveTo(0.15f, m_stance.from(stand, -60)), scaleTo(0.01f, size, size));
    run(scaleTo(0.1f, size));
    run(sequence(turnTo(0.1f, -50), turnTo(0.15f, 20), lean(-20), lean(20), lean(-20), lean(20), lean(-20),
                 turnTo(0.01f, 0)));
    run(sequence(moveTo(0.1f, m_stance.from(stand, -60, 30)), repeat(thereAndBack, 3)));
    // Both timelines meet here: 0.1 + 3 * 0.32 for the runs, and 0.1 + 0.15 + 5 * 0.16 + 0.01 for
    // the turns.
    return 1.06f;
}

float CFightCard::homeStrike() {
    run(spawn(turnTo(0.1f, 0), stepTo(0.1f, 0), stretchTo(0.1f, 1, 1)));
    return 0.1f;
}

float CFightCard::hitStrike() {
    run(sequence(stepTo(0.1f, -65), stepTo(0.2f, 0)));
    run(sequence(turnTo(0.1f, -15), turnTo(0.2f, 0)));
    run(sequence(stretchTo(0.1f, 0.9f, 1.5f), stretchTo(0.2f, 1, 1)));
    return 0.3f;
}

float CFightCard::hitKick() {
    // The card is thrown up 150, sinks to 135, drops 20 below its home and settles there.
    run(sequence(stepTo(0.1f, -30, 150), stepTo(0.1f, -30, 135), stepTo(0.1f, 0, -20), stepTo(0.05f, 0)));
    run(sequence(turnTo(0.1f, 20), turnTo(0.1f, 20), turnTo(0.1f, 0)));
    // This runs for 0.5 s, longer than the 0.3 returned, so its end can overlap the next step.
    run(sequence(stretchTo(0.1f, 1.2f, 1.2f), delay(0.1f), stretchTo(0.1f, 1.1f, 0.9f), stretchTo(0.2f, 1, 1)));
    return 0.3f;
}

float CFightCard::hitHew() {
    run(sequence(delay(0.1f), stepTo(0.1f, -60, -40), stepTo(0.1f, -40, -30), stepTo(0.1f, 0)));
    run(sequence(delay(0.1f), stretchTo(0.1f, 1.5f, 0.7f), stretchTo(0.1f, 1.3f, 0.8f), stretchTo(0.1f, 1, 1)));
    return 0.4f;
}

float CFightCard::hitContinuous() {
    const Action flinch = spawn(stretchTo(0.15f, 1.1f, 1.1f), turnTo(0.15f, -15), stepTo(0.15f, -15));
    const Action recover = spawn(stretchTo(0.15f, 1, 1), turnTo(0.15f, 0), stepTo(0.15f, 0));
    run(repeat(sequence(flinch, recover), 3));
    return 0.9f;
}

float CFightCard::miss() {
    // orbit does not go through the mirroring helpers, so the side is applied here. The second
    // half starts at the angle where the first one ended.
    const float swing = 30 * facing(m_stance.side);
    run(sequence(orbit(0.15f, 0, swing), orbit(0.15f, swing, -swing)));
    run(sequence(stepTo(0.15f, -30), stepTo(0.15f, 0)));
    return 0.3f;
}

float CFightCard::dead() {
    // The card narrows to a line in 0.5 s and is hidden; the rest of the 2 s is a pause. alive
    // shows it again before widening it.
    run(sequence(stretchTo(0.5f, 0, 1), hideSelf()));
    return 2;
}

float CFightCard::alive() {
    run(sequence(showSelf(), stretchTo(0.5f, 1, 1)));
    return 2;
}

void CFightCard::prepareBaseSkillAnimation() {
    // Repeats until stopAnimation ends it.
    run(repeatForever(sequence(stretchTo(0.15f, 1.1f, 1.1f), stretchTo(0.15f, 1, 1))));
    // Ordering the skill twice must not leave an earlier glow behind that nothing points to.
    removeNode(m_readyGlow);
    m_readyGlow = place(this, particles("particles/fire.plist"), {}, {.z = kReadyGlowZ, .scale = 3});
}

void CFightCard::stopAnimation() {
    setScale(m_stance.scale);
    // Stops all the card's actions, not just the pulse, so a step in progress would freeze where
    // it is.
    stopAllActions();
    removeNode(m_readyGlow);
    // isReadyToFire reads this pointer, so clearing it also withdraws the order.
    m_readyGlow = nullptr;
}

}  // namespace tavik
