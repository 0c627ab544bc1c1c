/*
 * Plays a skill's animation on the battlefield and tells the caller how long the attacker has to
 * wait. playSkillAnimation finds the skill's row, then its animation row, and lets a temporary
 * object choose a method by the animation group. That method adds its elements to the field,
 * starts their actions and returns a length, which play shortens for most groups. The temporary is
 * gone before delayed impacts appear, so they carry copies of what they need.
 */
#include "battle/FightSkillManager.h"

#include <array>

#include "core/Ui.h"
#include "engine/SystemMessage.h"
#include "tables/SkillAnimationConfig.h"
#include "tables/SkillConfig.h"
#include "widgets/Effects.h"

namespace tavik {
namespace {

// The slots stand in four files of three, from the own front to the enemy's back.
constexpr std::array kFileX{276, 102, 684, 860};
constexpr std::array kRankY{500, 400, 250};

bool isOnField(int slot) {
    // Four files of three ranks give slots 1 to 12. _stoneStab and _strike rely on this check
    // before they index the two tables.
    return slot >= 1 && slot <= std::ssize(kFileX) * std::ssize(kRankY);
}

}  // namespace

const SKILLEFFECT* findSkillEffect(std::uint16_t skillId) {
    const SKILLEFFECT* effect = CSkillConfig::Get()->Find(skillId);
    if (!effect) {
        showSystemMessage(strFormat("Can't find skill id whitch is %d in skill-config.xml", skillId),
                          "skill id error!");
    }
    return effect;
}

float CFightSkillManager::playSkillAnimation(std::uint16_t skillId, FieldSide side, Node* field, Point attackerHome,
                                             int firstTargetSlot) {
    const SKILLEFFECT* effect = findSkillEffect(skillId);
    const SKILLANIMATIONDATA* record = effect ? CSkillAnimationConfig::Get()->Find(effect->animationCode) : nullptr;
    // A missing or empty animation row ends quietly with no wait; only a missing skill row has
    // shown a message by now.
    if (!record || record->empty) {
        return 0;
    }
    return CFightSkillManager(*record, side, field, attackerHome, firstTargetSlot).play(groupOf(effect->animationCode));
}

float CFightSkillManager::play(AnimationGroup group) const {
    switch (group) {
        case AnimationGroup::Improve: return _improve();
        case AnimationGroup::Cure: return _cure();
        case AnimationGroup::DropItem: return _dropItem() - 0.2f;
        case AnimationGroup::ShadowAttack: return _shadowAttack() - 0.5f;
        case AnimationGroup::MultiMagic: return _multiMagicAttack() - 0.9f;
        case AnimationGroup::SingleMagic: return _singleMagicAttack() - 1.9f;
        case AnimationGroup::ThrowItem: return _throwItem() - 1.0f;
        case AnimationGroup::Rush: return _rush() - 1.0f;
        case AnimationGroup::Summon: return _summonDeva() - 0.4f;
        case AnimationGroup::MeteorShower: return _meteroShower();
        case AnimationGroup::StoneStab: return _stoneStab() - 0.3f;
        case AnimationGroup::Nothing: return 0;
        case AnimationGroup::Bullets: return _multiBulletsAttack() - 1.2f;
        // A strike of 0.8 seconds lets the attacker go after 0.4. One that could not be set up
        // gives 0 - 0.4, which the caller takes as no wait.
        case AnimationGroup::Strike: return _strike() - 0.4f;
        case AnimationGroup::DropMagic: return _dropMagic() - 0.55f;
    }
    // Reached when the code's hundreds match no group, as with 2500, which gives 25 where the last
    // group is 24.
    showSystemMessage("Can't find skill-animation-type id whitch is -1 in skill-config.xml",
                      "skill-animation-type id error!");
    return 0;
}

Sprite* CFightSkillManager::addPicture(Point position, const Placement& placement) const {
    return place(m_field, flipped(frameSprite(m_record.main + ".png"), byEnemy()), position, placement);
}

Node* CFightSkillManager::addEffect(Point position, bool loop, Code z) const {
    if (m_record.main.empty()) {
        return nullptr;
    }
    Node* effect = place(m_field, playEffectNumber(m_record.main, 1, loop), position, {.z = z});
    effect->setScaleX(facing(m_side));
    return effect;
}

bool CFightSkillManager::hasImpact() const {
    return !m_record.impactEffect.empty();
}

Action CFightSkillManager::impactAt(Point position, float scale) const {
    // The side's facing goes into the x scale only, so an impact is mirrored but never turned
    // upside down.
    const DELAYEFFECTDATA impact{m_record.impactEffect, m_field, position, scale * facing(m_side), scale};
    return call([impact] { _delayCreateEffectAnimation(impact); });
}

void CFightSkillManager::_delayCreateEffectAnimation(const DELAYEFFECTDATA& impact) {
    Node* effect = place(impact.parent, effectOnce(impact.name), impact.position, {.z = kImpactZ});
    effect->setScaleX(impact.scaleX);
    effect->setScaleY(impact.scaleY);
}

void CFightSkillManager::shakeField(float wait, unsigned times) const {
    const Action toAndFro = sequence(moveTo(0.1f, {-20, 20}), moveTo(0.1f, {20, -20}));
    // The last move brings the field back to its origin; without it the field would stay at {20,
    // -20}. Two rounds take 2 * 0.2 + 0.1 = 0.5 seconds after the wait.
    m_field->run(sequence(delay(wait), repeat(toAndFro, times), moveTo(0.1f, {0, 0})));
}

float CFightSkillManager::_improve() const {
    return addEffect(m_home, false) ? 0.4f : 0;
}

float CFightSkillManager::_stoneStab() const {
    if (!isOnField(m_firstTarget) || !hasImpact()) {
        return 0;
    }
    // Slot 8 gives (8 - 1) / 3 = 2 and so x 684. The table covers both sides of the field, so this
    // x is not mirrored.
    const int x = kFileX[static_cast<std::size_t>(m_firstTarget - 1) / kRankY.size()];
    if (!addEffect(at({450, 400}), false, kLowZ)) {
        return 0;
    }
    // One delay stands before all three impacts, so they strike the whole file together as the
    // shaking starts.
    m_field->run(sequence(delay(0.5f), impactAt({x, 525}), impactAt({x, 405}), impactAt({x, 258})));
    shakeField(0.5f, 2);
    return 0.5f;
}

float CFightSkillManager::_strike() const {
    if (!isOnField(m_firstTarget) || !hasImpact()) {
        return 0;
    }
    // The remainder gives the rank: slot 8 has 7 % 3 = 1 and so y 400.
    const int y = kRankY[static_cast<std::size_t>(m_firstTarget - 1) % kRankY.size()];
    // Each burst brings its own delay, so the three follow one another at 0.2, 0.4 and 0.6
    // seconds. Their x values are written for an own attacker and mirrored by at.
    const auto burstAt = [&](int x) { return sequence(delay(0.2f), impactAt(at({x, y}))); };
    if (!addEffect(at({415, y}), false)) {
        return 0;
    }
    m_field->run(sequence(burstAt(550), burstAt(710), burstAt(860)));
    shakeField(0.3f, 2);
    return 0.8f;
}

}  // namespace tavik
