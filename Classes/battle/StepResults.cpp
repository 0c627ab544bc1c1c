// How the director shows what a step did: numbers, effects, life bars, deaths, marks and drops.
#include "battle/CardShadow.h"
#include "battle/FightCard.h"
#include "battle/FightCardManager.h"
#include "battle/FlapLable.h"
#include "battle/RunningFight.h"
#include "battle/rules/FightSteps.h"
#include "core/SoundController.h"
#include "tables/SkillAnimationConfig.h"
#include "tables/SkillConfig.h"
#include "widgets/Button.h"
#include "widgets/Effects.h"

namespace tavik {
namespace {

constexpr int kEffectFreeze = 1002;
constexpr int kHitsOfFlurry = 3;

// 64 bits hold both the unsigned value of a hit and the signed loss of a round end.
Node* damageNumber(std::int64_t value, bool crit) {
    const std::string digits = std::to_string(value);
    if (crit) {
        return CFlapLableCrit::Create("effect/crit.png", digits, kDamageFont);
    }
    return CFlapLable::Create(digits, kDamageFont);
}

}  // namespace

// Decides whether results are shown as help or as damage. A normal attack depends on who acts: it
// is friendly only from a healer, and counts as hostile when the attacker has no card.
bool CFightCardManager::isFriendly() const {
    const int skill = m_playing.action.skillId;
    const TEAMDATA* actor = m_team->card(m_playing.action.attacker);
    return isStatSkill(skill) || isHealingSkill(skill) || (skill == kNormalAttack && actor && actor->isHealer());
}

int CFightCardManager::hitsPerTarget() const {
    const bool flurry = m_playing.effect && m_playing.effect->hit == StrikeStyle::Continuous && !isFriendly();
    return flurry ? kHitsOfFlurry : 1;
}

// `insert` reports true only for a name that was not yet in the set, so an action that kills three
// cards plays dead.mp3 once.
void CFightCardManager::playOncePerAction(std::string_view soundFile) {
    if (m_playing.soundsPlayed.insert(soundFile).second) {
        sound().playEffct(soundFile);
    }
}

// Shows the results against the cards as they are before `commitAction`, which therefore comes
// after the loop. A slot without data or without a figure is skipped, and this check is what lets
// the methods called from here use `cardAt` without testing it. A missed skill still plays its hit
// effect under the miss sign; a missed normal attack shows the sign alone.
void CFightCardManager::showResults() {
    for (const DEFENDCARD& result : m_playing.action.results) {
        const TEAMDATA* target = m_team->card(result.slot);
        if (!target || !cardAt(result.slot)) {
            continue;
        }
        if (result.hit) {
            showHit(result, *target);
            continue;
        }
        if (m_playing.isSkill()) {
            showHitEffect(*target);
        }
        place(this, effectOnce("miss"), target->position, {.z = kMissZ});
    }
    commitAction(fight());
    fight().g_bRefrashUI = true;
}

// Picks the display by kind of action: damage for a hostile one, a revival without a number for a
// dead target of the revive skill, a healing number for a living one or for other healing, and no
// number for a stat skill. The life bar is redrawn before a death is shown, so that the death has
// the last word on it. A card that dies gets no extra effect, or it would carry a new mark after
// its marks were cleared.
void CFightCardManager::showHit(const DEFENDCARD& result, const TEAMDATA& target) {
    const int skill = m_playing.action.skillId;
    if (!isFriendly()) {
        showDamage(result, target);
    } else if (skill == kSkillRevive && !target.alive) {
        showRevival(target.slot);
    } else if (skill == kSkillRevive || !isStatSkill(skill)) {
        showHealing(result.value, target.position);
    }
    showHitEffect(target);
    showLife(target);
    if (result.dead()) {
        showDeath(target);
        playOncePerAction("dead.mp3");
    } else {
        showExtraEffect(result, target);
    }
}

void CFightCardManager::showDamage(const DEFENDCARD& result, const TEAMDATA& target) {
    // Damage wakes the target, so the sleep mark goes before any new effect is shown.
    cardAt(target.slot)->removeExtraState(kEffectSleep);
    const int hits = hitsPerTarget();
    for (int hit = 0; hit < hits; ++hit) {
        // A flurry splits the value evenly in whole numbers: 300 becomes three times 100, shown
        // after 0, 0.3 and 0.6 s at offsets 0, -50 and -100.
        Node* number = damageNumber(std::int64_t{result.value} / hits, result.crit);
        const auto turn = static_cast<float>(hit);
        CFlapLable::run(place(this, number, target.position, {.z = kNumberZ}), 0.3f * turn, -50 * turn);
    }
    if (result.drop.kind != DropKind::None) {
        addDrop(result.drop, target.position);
    }
}

void CFightCardManager::showHealing(std::uint32_t value, Point at) {
    CFlapLable::run(place(this, CFlapLable::Create(std::to_string(value), kHealingFont), at, {.z = kNumberZ}));
}

void CFightCardManager::showRevival(int slot) {
    cardAt(slot)->alive();
    setShown(figureAt(slot).shadow, true);
}

void CFightCardManager::showHitEffect(const TEAMDATA& target) {
    // A skill takes the name of its hit effect from the animation row, a normal attack from the
    // effect row. Without the row it needs, nothing is shown.
    if (!m_playing.effect || (m_playing.isSkill() && !m_playing.animation)) {
        return;
    }
    const std::string& name = m_playing.isSkill() ? m_playing.animation->hitEffect : m_playing.effect->hitEffect;
    place(this, playEffectNumber(name, hitsPerTarget() > 1 ? 2 : 1, false), target.position, {.z = kHitEffectZ})
        ->setScaleX(facing(sideOf(target.slot)));
}

void CFightCardManager::showExtraEffect(const DEFENDCARD& result, const TEAMDATA& target) {
    CFightCard* card = cardAt(target.slot);
    // Life steal acts on the attacker, not on the target: the number and the redrawn bar are the
    // attacker's. The bar is redrawn even when the value is 0.
    if (result.effectId == kEffectLifeSteal && attacker().card) {
        if (result.effectValue != 0) {
            showHealing(result.effectValue, attacker().card->getPosition());
        }
        showLife(*m_team->card(m_playing.action.attacker));
    } else if (result.effectId == kEffectCleanse) {
        card->removeExtraState(CFightCard::kHarmfulMarks);
    } else if (result.effectId == kEffectDispel) {
        card->removeExtraState(CFightCard::kStatMarks);
    } else if (result.effectId != kNoEffect && !inRange(result.effectId, kEffectCleanse + 1, 6999)) {
        // The other instant ids of 5000-5999 pass: the card itself knows they leave no mark.
        card->setExtraState(result.effectId, target.boss);
        if (result.effectId == kEffectFreeze) {
            playOncePerAction("fant.mp3");
        }
    }
}

void CFightCardManager::showLife(const TEAMDATA& data) {
    cardAt(data.slot)->resetHp(data.lifePercent());
}

// Serves both hits and round ends. It sets the bar to 0 itself instead of reading the life from
// `data`, and clears the marks so that a revived card starts without them.
void CFightCardManager::showDeath(const TEAMDATA& data) {
    const auto& [card, shadow] = figureAt(data.slot);
    if (card->isReadyToFire()) {
        card->stopAnimation();  // or a revived card would pulse for an order that died with it
    }
    card->resetHp(0);
    card->dead();
    card->removeExtraState(CFightCard::kAllMarks);
    setShown(shadow, false);
    place(this, effectOnce("sw"), data.position, {.z = kHitEffectZ});
}

// Plays the round end. The records count from 0 and slots from 1, so record 0 belongs to slot 1.
// Only cards still living in the state are shown, so a card that dies here must not be marked dead
// before the loop; `commitRoundEnd` follows it for that reason.
void CFightCardManager::_dot() {
    for (const auto& [index, result] : fight().g_pDotCount) {
        const TEAMDATA* data = m_team->livingCard(index + 1);
        if (!data || !cardAt(data->slot)) {
            continue;
        }
        // A loss of 0 draws no number, but the marks below are still redrawn, as effects may have
        // run out.
        if (result.loss != 0) {
            CFlapLable::run(place(this, damageNumber(result.loss, false), data->position, {.z = kNumberZ}));
            showLife(*data);
        }
        result.dead ? showDeath(*data) : redrawMarks(*data);
    }
    commitRoundEnd(fight());
    fight().g_bRefrashUI = true;
    // Last, because once a step is requested the state belongs to the worker thread.
    requestNextStep();
}

void CFightCardManager::addDrop(Drop drop, Point at) {
    const std::string_view picture = drop.kind == DropKind::Copper ? "ui/tongqian.png" : "ui/xianshi.png";
    CCButton* button = getButton({picture, picture}, [this, drop](CCButton* sender) { _pickCoin(sender, drop); },
                                 {.priority = kBattlePriority});
    if (!button->imageForState(ButtonState::Normal)) {
        return;  // a lesson must not wait for a drop that nobody can see
    }
    if (m_lesson != BattleLesson::None) {
        m_lesson = BattleLesson::DropShown;
    }
    button->setContentSize(button->getContentSize() * 2);
    place(this, button, at, {.z = kDropZ, .scale = 0.1f});
    button->run(scaleTo(0.1f, 1));
    // Both targets are absolute, so the drop swings between 20 above and 20 below `at` until it is
    // picked up.
    button->run(repeatForever(sequence(moveTo(0.3f, at + Point{0, 20}), moveTo(0.3f, at - Point{0, 20}))));
    playOncePerAction("diaoqian.mp3");
}

void CFightCardManager::_pickCoin(CCButton* button, Drop drop) {
    button->setDisable(true);  // it counts once
    // The endless bobbing also sets the position and would fight the flight to the counter.
    button->stopAllActions();
    button->run(sequence(spawn(moveTo(0.3f, {480, 640}), scaleTo(0.3f, 0.1f)), removeSelf()));
    // `pickUp` takes the fight's lock itself, so this must not run while the lock is held.
    fight().pickUp(drop);
    // Relies on the order of the lesson stages: a pick moves the lesson on only from `DropAwaited`
    // or later.
    if (m_lesson >= BattleLesson::DropAwaited) {
        m_lesson = BattleLesson::DropPicked;
    }
    fight().g_bRefrashUI = true;
    sound().playEffct("jiandaoqian.mp3");
}

}  // namespace tavik
