// The skill animations whose looping frame effects travel across the field, and the summon.
#include <array>
#include <vector>

#include "battle/FightSkillManager.h"
#include "core/Ui.h"
#include "tables/SkillAnimationConfig.h"

namespace tavik {
namespace {

struct OrbPath {
    Point turn;
    Point end;
};
using OrbPaths = std::array<OrbPath, 3>;

// These points are used as they stand, without `at`, so each side needs its own table.
constexpr OrbPaths kOwnOrbs{{{{830, 520}, {276, 405}}, {{838, 225}, {300, 525}}, {{860, 380}, {304, 258}}}};
constexpr OrbPaths kEnemyOrbs{{{{132, 520}, {684, 405}}, {{122, 225}, {660, 525}}, {{102, 380}, {656, 258}}}};

// One table serves both sides: each point goes through `at` before the curve is built.
constexpr std::array<Point, 7> kThrowCurve{
    {{343.2, 275.2}, {726.8, 168.75}, {916.4, 381}, {687.35, 511.9}, {618.2, 334.25}, {751.3, 267}, {757.3, 408.15}}};

struct Runner {
    Point start;
    float wait;
};
constexpr std::array<Runner, 5> kWedge{
    {{{340, 370}, 0}, {{205, 205}, 0.15f}, {{205, 505}, 0.15f}, {{95, 420}, 0.3f}, {{25, 255}, 0.3f}}};

// Unlike a launched missile, the effect gets no removal added here, so `action` has to end with
// one. Only a wait of exactly 0 leaves the effect visible from the start.
void runLater(Node* effect, float wait, const Action& action) {
    effect->setVisible(wait == 0);
    effect->run(sequence(delay(wait), showSelf(), action));
}

}  // namespace

float CFightSkillManager::_multiMagicAttack() const {
    for (const OrbPath& path : byEnemy() ? kEnemyOrbs : kOwnOrbs) {
        // A swing lasts 0.4 + 0.5 = 0.9 s. Each path carries two orbs, the second 0.3 s later and
        // on the lower layer, so the last one ends at 1.2 s, the time returned.
        const Action swing = sequence(spawn(moveTo(0.4f, path.turn), scaleTo(0.4f, 1.5f)),
                                      spawn(moveTo(0.5f, path.end), fadeOut(0.5f)), _removeEffectAnimation());
        for (const auto& [wait, z] : {std::pair{0.f, kMainZ}, std::pair{0.3f, kLowZ}}) {
            Node* orb = addEffect(m_home, true, z);
            if (!orb) {
                return 0;
            }
            orb->setScale(1);  // orbs are not mirrored
            runLater(orb, wait, swing);
        }
    }
    shakeField(0.3f, 2);
    return 1.2f;
}

float CFightSkillManager::_throwItem() const {
    std::vector<Point> curve;
    curve.reserve(kThrowCurve.size());
    for (const Point point : kThrowCurve) {
        curve.push_back(at(point));
    }
    std::vector<Action> growth;
    // Eight steps of 0.1 s fill the 0.8 s of the curve. The growth is not held back by `wait`, so
    // a later copy is already larger when it appears.
    for (const float scale : {0.62f, 0.75f, 0.87f, 1.f, 1.12f, 1.25f, 1.37f, 1.5f}) {
        growth.push_back(scaleTo(0.1f, scale * facing(m_side), scale));
    }
    for (const float wait : {0.f, 0.07f, 0.14f}) {
        Node* item = addEffect(at({276, 405}), true);
        if (!item) {
            return 0;
        }
        item->setScaleX(0.5f * facing(m_side));
        item->setScaleY(0.5f);
        item->run(sequence(growth));
        // The closing delay makes up for the wait: 0.14 + 0.8 + 0.16 s is 1.1 s, as it is for the
        // other two, so all three copies vanish together.
        runLater(item, wait, sequence(catmullRom(0.8f, curve), delay(0.3f - wait), _removeEffectAnimation()));
    }
    return 1.3f;
}

float CFightSkillManager::_rush() const {
    for (const Runner& runner : kWedge) {
        Node* effect = addEffect(at(runner.start), true);
        if (!effect) {
            return 0;
        }
        // The offset is added before `at`, so start and end go through the same conversion. The
        // last runners finish after 0.3 + 1 + 0.1 = 1.4 s, the time returned.
        runLater(effect, runner.wait,
                 sequence(moveTo(1, at(runner.start + Point{730, 0})), fadeOut(0.1f), _removeEffectAnimation()));
        // Comparing addresses picks out the leader, the only one that grows. It works because the
        // loop binds a reference; a copy would never match.
        if (&runner == &kWedge.front()) {
            effect->run(scaleTo(1, 2 * facing(m_side), 2));
        }
    }
    shakeField(0, 7);
    return 1.4f;
}

float CFightSkillManager::_summonDeva() const {
    // Both halves are looked up before either is placed, so a missing picture shows nothing rather
    // than half a figure.
    Sprite* left = frameSprite(m_record.main + "01.png");
    Sprite* right = frameSprite(m_record.main + "02.png");
    if (!left || !right) {
        return 0;
    }
    const auto slideIn = [this](Sprite* half, float outsideX, float insideX) {
        // 0.2 + 1.04 + 0.2 s gives the 1.44 s returned.
        place(m_field, half, {outsideX, 320}, {.z = kLowZ})
            ->run(sequence(moveTo(0.2f, {insideX, 320}), delay(1.04f), moveTo(0.2f, {outsideX, 320}), removeSelf()));
    };
    slideIn(left, -240, 240);
    slideIn(right, 1200, 720);
    // The flash starts at 0.5 s, while the halves stand still, and is gone by 0.5 + 3 × 0.16 + 0.1
    // = 1.08 s, before they slide out at 1.24 s.
    runLater(place(m_field, colourLayer(kWhite, 255), {}, {.z = kFlashZ}), 0.5f,
             sequence(repeat(sequence(fadeIn(0.08f), fadeOut(0.08f)), 3), delay(0.1f), removeSelf()));
    return 1.44f;
}

}  // namespace tavik
