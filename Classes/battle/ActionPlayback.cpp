// The director's chain for one action: opening, wind-up, skill animation, approach, strike and return. Each step
// starts its animations and arms a timer for the next.
#include <algorithm>

#include "battle/CardShadow.h"
#include "battle/FightCard.h"
#include "battle/FightCardManager.h"
#include "battle/FightSkillManager.h"
#include "battle/RunningFight.h"
#include "battle/rules/FightSteps.h"
#include "core/SoundController.h"
#include "core/Text.h"
#include "engine/Log.h"
#include "engine/SystemMessage.h"
#include "tables/SkillAnimationConfig.h"
#include "tables/SkillConfig.h"
#include "widgets/Effects.h"

namespace tavik {
namespace {

// A card and its shadow have the same steps. Each of these gives the step's length, and takes null.

float windUp(auto* actor, StrikeStyle style) {
    if (!actor) {
        return 0;
    }
    // A style without a case of its own counts as a hew, here and in the steps below.
    switch (style) {
        case StrikeStyle::Kick: return actor->prepareKick();
        case StrikeStyle::Strike: return actor->prepareStrike();
        case StrikeStyle::Magic: return actor->prepareMagic();
        case StrikeStyle::Continuous: return actor->prepareContinuous();
        default: return actor->prepareHew();
    }
}

float closeIn(auto* actor, StrikeStyle style, Point target, float scale) {
    if (!actor) {
        return 0;
    }
    // Magic has no case because _move hands it to moveMagic instead of coming here.
    switch (style) {
        case StrikeStyle::Kick: return actor->moveKick(target, scale);
        case StrikeStyle::Strike: return actor->moveStrike(target, scale);
        case StrikeStyle::Continuous: return actor->moveContinuous(target, scale);
        default: return actor->moveHew(target, scale);
    }
}

float strike(auto* actor, StrikeStyle style, Point target, float scale) {
    if (!actor) {
        return 0;
    }
    switch (style) {
        case StrikeStyle::Kick: return actor->attackKick(target, scale);
        case StrikeStyle::Strike: return actor->attackStrike(target, scale);
        case StrikeStyle::Magic: return actor->attackMagic();
        case StrikeStyle::Continuous: return actor->attackContinuous(target, scale);
        default: return actor->attackHew(target, scale);
    }
}

float react(auto* actor, StrikeStyle style) {
    if (!actor) {
        return 0;
    }
    // Magic has no reaction of its own and shares that of a strike.
    switch (style) {
        case StrikeStyle::Kick: return actor->hitKick();
        case StrikeStyle::Strike:
        case StrikeStyle::Magic: return actor->hitStrike();
        case StrikeStyle::Continuous: return actor->hitContinuous();
        default: return actor->hitHew();
    }
}

float goHome(auto* actor, StrikeStyle style) {
    if (!actor) {
        return 0;
    }
    // Continuous has no return of its own and goes home as a hew.
    switch (style) {
        case StrikeStyle::Kick: return actor->homeKick();
        case StrikeStyle::Strike: return actor->homeStrike();
        case StrikeStyle::Magic: return actor->homeMagic();
        default: return actor->homeHew();
    }
}

// The tens digit of the style code is the wind-up, and the units digit, read by elementOf, is the
// element: 34 gives 3 and 4.
StrikeStyle windUpOf(const CFightCard& card) {
    return static_cast<StrikeStyle>(card.attackStyle() / 10 % 10);
}

Element elementOf(const CFightCard& card) {
    return static_cast<Element>(card.attackStyle() % 10);
}

Sprite* skillName(const SKILLANIMATIONDATA& animation) {
    return frameSprite(animation.nameBanner + ".png");
}

}  // namespace

// Entry to the chain. A normal attack goes through _preparAttack, _move, _attack and _home; a
// skill shows its name first and reaches _move by way of _preparSkillAttack and _moveSkill.
// Replacing m_playing as a whole also clears the last action's effect and animation, which the
// null checks in lookUpAction and _home rely on.
void CFightCardManager::_startAttack(const CARDATTACK& action) {
    m_phase = Phase::Presenting;
    m_playing = {.action = action};
    if (!lookUpAction()) {
        return abandonAction();
    }
    m_playing.isSkill() ? _selectBaseNormalSkill() : _preparAttack();
}

// Finds what the later steps read without checking: the attacker's card, the effect and, for a
// skill, its animation. On false the action is abandoned.
bool CFightCardManager::lookUpAction() {
    const CARDATTACK& action = m_playing.action;
    if (!attacker().card) {
        showSystemMessage(strFormat("Can not find fight-card which index is %d!", action.attacker),
                          "fight-card error!");
        return false;
    }
    if (!m_playing.isSkill()) {
        // A normal attack has its effect under the card's whole style code instead of a skill id.
        // It needs a result already here, while a skill without one is stopped in _moveSkill.
        m_playing.effect = findSkillEffect(attacker().card->attackStyle());
        return m_playing.effect && !action.results.empty();
    }
    m_playing.effect = findSkillEffect(static_cast<std::uint16_t>(action.skillId));
    if (m_playing.effect) {
        m_playing.animation = CSkillAnimationConfig::Get()->Find(m_playing.effect->animationCode);
    }
    // Still null when either the effect or its animation was not found, so one test covers both.
    return m_playing.animation != nullptr;
}

// What the action did still shows, so that the field keeps agreeing with the fight.
void CFightCardManager::abandonAction() {
    logLine("cannot play skill ", m_playing.action.skillId, " of slot ", m_playing.action.attacker);
    showResults();
    // Ends through _home, which removes the action and requests the next step; without it the
    // chain would stop here.
    _home();
}

void CFightCardManager::next(TimerMethod step, float wait) {
    // A negative length counts as no wait.
    scheduleOnce(step, std::max(wait, 0.f));
}

void CFightCardManager::_preparAttack() {
    const StrikeStyle style = windUpOf(*attacker().card);
    // The shadow runs beside the card and its length is dropped; only the card's is waited for.
    windUp(attacker().shadow.get(), style);
    next(&CFightCardManager::_move, windUp(attacker().card.get(), style));
}

// Both openings return their length, 1 for a rage skill and 0.9 or 0 for another, and that is the
// wait before _preparSkillAttack.
void CFightCardManager::_selectBaseNormalSkill() {
    next(&CFightCardManager::_preparSkillAttack,
         isRageSkill(m_playing.action.skillId) ? openRageSkill() : slideSkillName());
}

float CFightCardManager::openRageSkill() {
    CFightCard* card = attacker().card;
    // By the glow and not by the control mode, which the player may have switched since giving the order.
    if (card->isReadyToFire()) {
        updateCard(m_playing.action.attacker, false);
    }
    _createBaseSkillBackColor();
    card->setZOrder(kRagingCardZ);
    _createBaseSkillName(*m_playing.animation);

    const Point home = card->stance().home;
    place(this, effectOnce("begin"), home, {.z = kRageEffectZ});
    if (ParticleSystem* sparks = particles("particles/testhuang.plist", {.removedWhenDone = true})) {
        place(this, sparks, home, {.z = kRageEffectZ})->setLifeVariance(0.5f);
    }
    sound().playEffct("skilleffect.mp3");
    return 1;
}

void CFightCardManager::_createBaseSkillBackColor() {
    // Each rage skill makes a new layer, so the one before has to go first.
    removeNode(m_darkLayer);
    m_darkLayer = place(this, colourLayer({6, 6, 6}, 0), {}, {.z = kDarkZ});
    // 0.2 to darken and 0.8 to hold make 1, the length that openRageSkill returns, so the layer
    // sinks as the next step begins.
    m_darkLayer->run(sequence(fadeTo(0.2f, 196), delay(0.8f), call([this] { _createAlterSkillBackColorZOrder(); })));
}

void CFightCardManager::_createAlterSkillBackColorZOrder() {
    m_darkLayer->setZOrder(kSunkenDarkZ);
}

void CFightCardManager::_createBaseSkillName(const SKILLANIMATIONDATA& animation) {
    Sprite* name = place(this, skillName(animation), kWindowCentre, {.z = kRageNameZ, .scale = 0.1f});
    // The two sequences run side by side and both last 1: 0.1 + 0.8 + 0.1 for the moves, 0.1 + 0.1
    // + 0.7 + 0.1 for size and fade. The second one removes the name at its end.
    animate(name, sequence(moveTo(0.1f, {480, 400}), delay(0.8f), moveTo(0.1f, {480, 480})));
    animate(name, sequence(scaleTo(0.1f, 1.3f), scaleTo(0.1f, 1), delay(0.7f), fadeOut(0.1f), removeSelf()));
}

float CFightCardManager::slideSkillName() {
    const Stance& stance = attacker().card->stance();
    const auto over = [&](float dx) { return stance.fromHome(dx, 70); };
    Sprite* name = place(this, skillName(*m_playing.animation), over(-250), {.z = kSkillNameZ, .scale = 0.2f});
    animate(name, sequence(moveTo(0.1f, over(80)), moveTo(0.1f, over(0)), delay(0.5f), moveTo(0.2f, over(150))));
    animate(name, sequence(scaleTo(0.1f, 1), delay(0.6f), fadeOut(0.2f), removeSelf()));
    // The length of both sequences: 0.1 + 0.1 + 0.5 + 0.2 and 0.1 + 0.6 + 0.2. Without a picture
    // there is nothing to wait for.
    return name ? 0.9f : 0;
}

void CFightCardManager::_preparSkillAttack() {
    // A summon lifts the attacker and its targets to one common height; _home gives them their own
    // back.
    if (groupOf(m_playing.effect->animationCode) == AnimationGroup::Summon) {
        attacker().card->setZOrder(kSummonedZ);
        for (const DEFENDCARD& result : m_playing.action.results) {
            if (CFightCard* target = cardAt(result.slot)) {
                target->setZOrder(kSummonedZ);
            }
        }
    }
    if (!m_playing.effect->sound.empty()) {
        sound().playEffct(m_playing.effect->sound);
    }
    // A skill winds up by its effect's approach, not by the card's style code, and without the
    // shadow.
    next(&CFightCardManager::_moveSkill, windUp(attacker().card.get(), m_playing.effect->approach));
}

void CFightCardManager::_moveSkill() {
    const CARDATTACK& action = m_playing.action;
    // Checked before `front()` below, which needs at least one result.
    if (action.results.empty()) {
        showSystemMessage("Can't find defender", "defender error!");
        return abandonAction();
    }
    next(&CFightCardManager::_move,
         CFightSkillManager::playSkillAnimation(static_cast<std::uint16_t>(action.skillId), sideOf(action.attacker),
                                                this, attacker().card->stance().home, action.results.front().slot));
}

// Sends the attacker towards each target in turn. `wait` is overwritten each time, so the last
// target found sets it; with none found it stays 0 and the chain still goes on.
void CFightCardManager::_move() {
    const auto& [card, shadow] = attacker();
    const StrikeStyle style = m_playing.effect->approach;
    float wait = 0;
    for (const DEFENDCARD& result : m_playing.action.results) {
        const TEAMDATA* target = m_team->card(result.slot);
        if (!target) {
            continue;
        }
        if (!keepsZOrder()) {
            // One above the target, so that the attacker is drawn over it: a target at 5 puts the
            // attacker at 6. The team's value serves when the slot has no card on the field.
            card->setZOrder((cardAt(result.slot) ? cardAt(result.slot)->getZOrder() : target->zOrder) + 1);
        }
        const float scale = approachScale(*target);
        if (style == StrikeStyle::Magic) {
            // Only a normal attack takes its element from the style code.
            const Element element = m_playing.isSkill() ? Element::None : elementOf(*card);
            wait = card->moveMagic(target->position, scale, element, this);
        } else {
            wait = closeIn(card.get(), style, target->position, scale);
            closeIn(shadow.get(), style, target->position, scale);
        }
    }
    next(&CFightCardManager::_attack, wait);
}

// True when the attacker is not to be lifted above its target. A skill is judged by its hit style
// and not by its approach, which picks the movement in _move.
bool CFightCardManager::keepsZOrder() const {
    constexpr int kStationaryCode = 18;
    if (!m_playing.isSkill()) {
        return windUpOf(*attacker().card) == StrikeStyle::Magic;
    }
    return m_playing.effect->hit == StrikeStyle::Magic || m_playing.effect->animationCode == kStationaryCode;
}

float CFightCardManager::approachScale(const TEAMDATA& target) const {
    return attacker().card->isBoss() ? kBossEnlargement * target.scale : target.scale;
}

void CFightCardManager::_attack() {
    const SKILLEFFECT& effect = *m_playing.effect;
    // A skill has had its sound in _preparSkillAttack.
    if (!m_playing.isSkill()) {
        sound().playEffct(isFriendly() ? "buff.mp3" : "shouji.mp3");
    }
    float wait = 0;  // the last target's
    for (const DEFENDCARD& result : m_playing.action.results) {
        const TEAMDATA* target = m_team->card(result.slot);
        if (!target) {
            continue;
        }
        wait = strike(attacker().card.get(), effect.approach, target->position, approachScale(*target));
        strike(attacker().shadow.get(), effect.approach, target->position, approachScale(*target));

        const auto& [card, shadow] = figureAt(result.slot);
        if (card && !isFriendly()) {
            // The longer of the blow and the target's answer, so that neither is cut short: a blow
            // of 0.4 and a reaction of 0.6 give 0.6.
            wait = std::max(wait, result.hit ? react(card.get(), effect.hit) : card->miss());
            // Null on a miss, which makes react do nothing, so only the card dodges.
            react(result.hit ? shadow.get() : nullptr, effect.hit);
        }
    }
    showResults();
    next(&CFightCardManager::_home, wait);
}

void CFightCardManager::_home() {
    if (isRageSkill(m_playing.action.skillId)) {
        animate(m_darkLayer, fadeTo(0.2f, 0));
    }
    // Undoes the lifting done by openRageSkill, _preparSkillAttack and _move, using the order kept
    // in the team data.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (CFightCard* card = cardAt(slot)) {
            card->setZOrder(m_team->card(slot)->zOrder);
        }
    }
    // An abandoned action may lack the card or the effect, and then nobody has to return.
    if (const auto& [card, shadow] = attacker(); card && m_playing.effect) {
        // A normal attack returns by its whole style code, not by the tens.
        const StrikeStyle style =
            m_playing.isSkill() ? m_playing.effect->approach : static_cast<StrikeStyle>(card->attackStyle());
        goHome(card.get(), style);
        goHome(shadow.get(), style);
    }
    // The played action is removed before the next step is requested. The lengths from goHome are
    // not waited for, so the return may overlap what follows.
    removeHead(fight());
    requestNextStep();
}

}  // namespace tavik
