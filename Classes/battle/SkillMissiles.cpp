// The skill animations whose main element is a picture that is thrown, fired or dropped.
#include <array>

#include "battle/FightSkillManager.h"

namespace tavik {
namespace {

struct MeteorPath {
    Point start;
    Point target;
    Point impact;
};
using Shower = std::array<MeteorPath, 9>;

constexpr Shower kOwnShower{{
    {{220, 930}, {455, 635}, {530, 505}},
    {{210, 760}, {445, 465}, {520, 335}},
    {{220, 615}, {455, 320}, {530, 190}},
    {{365, 890}, {600, 595}, {675, 465}},
    {{390, 770}, {625, 475}, {700, 345}},
    {{360, 625}, {595, 330}, {670, 200}},
    {{520, 890}, {815, 595}, {830, 465}},
    {{520, 770}, {815, 475}, {830, 345}},
    {{520, 620}, {815, 325}, {830, 195}},
}};

// Not quite the mirror image of the other.
constexpr Shower kEnemyShower{{
    {{740, 930}, {505, 635}, {430, 505}},
    {{750, 760}, {515, 465}, {440, 335}},
    {{740, 615}, {505, 320}, {430, 190}},
    {{595, 890}, {360, 595}, {285, 465}},
    {{570, 770}, {335, 475}, {260, 345}},
    {{600, 625}, {365, 330}, {285, 200}},
    {{440, 890}, {205, 595}, {125, 465}},
    {{440, 770}, {205, 475}, {125, 345}},
    {{440, 620}, {205, 325}, {125, 195}},
}};

// Holds a member of a volley back, unseen, until its turn.
void launch(Node* missile, int turn, float interval, const Action& flight) {
    missile->setVisible(turn == 0);
    missile->run(sequence(delay(interval * static_cast<float>(turn)), showSelf(), flight, removeSelf()));
}

}  // namespace

float CFightSkillManager::_dropItem() const {
    Sprite* item =
        hasImpact() ? addPicture(m_home + Point{50 * facing(m_side), 0}, {.z = kMainZ, .scale = 0.1f}) : nullptr;
    if (!item) {
        return 0;
    }
    item->run(sequence(scaleTo(0.1f, 0.3f), delay(0.2f), moveTo(0.2f, at({500, 720})), moveTo(0.2f, at({700, 920})),
                       delay(0.5f), moveTo(0.1f, at({700, 640})), moveTo(0.1f, at({700, 700})),
                       moveTo(0.05f, at({700, 640})), fadeOut(0.2f), removeSelf()));
    item->run(sequence(delay(0.5f), scaleTo(0.01f, 2)));
    const Action flicker = sequence(fadeTo(0.01f, 77), fadeTo(0.1f, 178), fadeTo(0.1f, 77), fadeTo(0.1f, 178),
                                    fadeTo(0.05f, 77), fadeTo(0.05f, 128), fadeTo(0.05f, 204), fadeTo(0.05f, 255));
    item->run(sequence(delay(0.5f), flicker, delay(0.3f), impactAt(at({685, 220}), 4)));
    shakeField(1.3f, 2);
    return 1.46f;
}

float CFightSkillManager::_shadowAttack() const {
    if (!hasImpact()) {
        return 0;
    }
    for (int turn = 0; turn < 6; ++turn) {
        Sprite* shade = addPicture(m_home, {.z = byEnemy() ? kLowZ : kMainZ});
        if (!shade) {
            break;
        }
        const Point target = at({turn < 3 ? 750 : 560, 490 - 130 * (turn % 3)});
        launch(shade, turn, 0.1f, sequence(moveTo(0.3f, target), fadeOut(0.01f), impactAt(target)));
    }
    return 0;
}

float CFightSkillManager::_singleMagicAttack() const {
    Sprite* missile = addPicture(m_home, {.z = kMainZ, .scale = 0.2f});
    if (!missile) {
        return 0;
    }
    missile->run(sequence(rotateBy(2, 720 * facing(m_side)), removeSelf()));
    missile->run(sequence(delay(0.1f), moveTo(0.2f, at({764, 355})), delay(0.7f), fadeOut(0.2f)));
    missile->run(sequence(scaleTo(0.1f, 1), scaleTo(0.2f, 1.7f), delay(0.7f), moveTo(0.2f, at({1284, 355}))));
    shakeField(0.4f, 3);
    return 2;
}

float CFightSkillManager::_meteroShower() const {
    // Without its impact nothing is set up: a first picture made before the check would have no actions, and would
    // stand on the field for the rest of the fight.
    if (!hasImpact()) {
        return 0;
    }
    int turn = 0;
    for (const MeteorPath& path : byEnemy() ? kEnemyShower : kOwnShower) {
        Sprite* meteor = addPicture(path.start, {.z = kMainZ, .rotation = 50 * facing(m_side)});
        if (!meteor) {
            return 0;
        }
        launch(meteor, turn++, 0.1f, sequence(moveTo(0.3f, path.target), fadeOut(0.05f), impactAt(path.impact)));
    }
    shakeField(0.3f, 2);
    return 1.55f;
}

float CFightSkillManager::_multiBulletsAttack() const {
    for (int turn = 0; turn < 12; ++turn) {
        const Point aim = at({1030, 560 - 170 * (turn % 3)});
        Sprite* bullet = addPicture(m_home + Point{70 * facing(m_side), 0},
                                    {.z = kMainZ, .rotation = rotationAlong(aim - m_home, m_side)});
        if (!bullet) {
            return 0;
        }
        bullet->setFlipX(!byEnemy());  // the rotation is half a turn off
        launch(bullet, turn, 0.1f, moveTo(0.4f, aim));
    }
    return 1.5f;
}

float CFightSkillManager::_dropMagic() const {
    // Without its impact nothing is set up: a first picture made before the check would have no actions, and would
    // stand on the field for the rest of the fight.
    if (!hasImpact()) {
        return 0;
    }
    int turn = 0;
    for (const Point point : {Point{600, 260}, Point{820, 475}, Point{600, 475}, Point{820, 250}}) {
        Sprite* burst = addPicture(at(point), {.z = kMainZ, .scale = 1.5f});
        if (!burst) {
            return 0;
        }
        launch(burst, turn++, 0.2f,
               sequence(scaleTo(0.2f, 0.6f), scaleTo(0.1f, 0.7f), impactAt(at(point), 2), scaleTo(0.05f, 0.6f),
                        delay(0.2f), fadeOut(0.2f)));
    }
    shakeField(0, 5);
    return 1.35f;
}

}  // namespace tavik
