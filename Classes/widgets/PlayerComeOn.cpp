/*
 * Plays a hero's entrance in two parts that share this layer. First a shade, light, particles,
 * hero and title appear with a sound; then the light's last action calls startEffect, which clears
 * the layer and puts the effect on it. Light, hero and title each last 1.4 s, so a duration
 * changed in one must be matched in the others.
 */
#include "widgets/PlayerComeOn.h"

#include "core/SoundController.h"
#include "core/Text.h"
#include "data/User.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"

namespace tavik {
namespace {

// Two role ids share each title; other ids have none.
Sprite* titleOf(int roleId) {
    switch (roleId) {
        case 10:
        case 11: return sprite("ui/wanjianguiyi.png");
        case 20:
        case 21: return sprite("ui/siwangjingu.png");
        case 30:
        case 31: return sprite("ui/nushenbaolie.png");
        default: return nullptr;
    }
}

}  // namespace

CPlayerComeOn* CPlayerComeOn::createPlayerAnimation(int effectId, int roleId, bool flip) {
    return createNode<CPlayerComeOn>(effectId, roleId, flip);
}

CPlayerComeOn::CPlayerComeOn(int effectId, int roleId, bool flip)
    : m_effectId(effectId), m_roleId(roleId == kOwnRole ? player().roleId : roleId), m_flip(flip) {}

bool CPlayerComeOn::init() {
    Layer::init();
    addChild(colourLayer({6, 6, 6}, 196));
    showLight();
    place(this, particles("particles/lightline.plist"), kWindowCentre, {.rotation = m_flip ? 0.0f : 180.0f});
    showHero();
    showTitle();
    sound().playEffct("zhujiaochuxian.mp3");
    return true;
}

void CPlayerComeOn::showLight() {
    Sprite* holder = place(this, emptySprite(), kWindowCentre);
    holder->setScaleY(0);
    // The holder carries the movement and the light its own size, so the holder's scale can run
    // from 0 to 1 without undoing it.
    if (Sprite* light = place(holder, sprite("ui/baiguang.png"))) {
        light->setScaleX(2.2f);
        light->setScaleY(1.2f);
    }
    std::vector<Action> tremble;
    for (const int y : {340, 310, 300, 320, 345, 335, 310, 320, 340}) {
        tremble.push_back(moveTo(0.1f, {480, y}));
    }
    // Two steps of 0.15, nine moves of 0.1 and a last step of 0.2 make 1.4 s.
    holder->run(sequence(scaleTo(0.15f, 1, 1.3f), scaleTo(0.15f, 1, 1), sequence(tremble), scaleTo(0.2f, 1, 0),
                         call([this] { startEffect(); })));
}

void CPlayerComeOn::showHero() {
    if (Sprite* hero = sprite(strFormat("role/rolebody%d.png", m_roleId))) {
        place(this, hero, {m_flip ? 760 : 200, 350}, {.scale = 0.01f});
        hero->setFlipX(m_flip);
        hero->run(sequence(scaleTo(0.15f, 1.2f), scaleTo(0.05f, 1), delay(1), fadeOut(0.2f)));
    }
}

void CPlayerComeOn::showTitle() {
    animate(place(this, titleOf(m_roleId), {m_flip ? 395 : 565, 310}, {.scale = 3.0f}),
            sequence(scaleTo(0.2f, 1), scaleTo(0.05f, 1.2f), scaleTo(0.05f, 1), delay(0.9f), fadeOut(0.2f)));
}

void CPlayerComeOn::startEffect() {
    removeAllChildren();
    // At its end the effect removes itself from this layer with everything else; m_effect keeps
    // it, so isFinished can still ask it.
    m_effect = place(this, CPlayerEffect::createEffect(m_effectId, m_flip));
}

}  // namespace tavik
