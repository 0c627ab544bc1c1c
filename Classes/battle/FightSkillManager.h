#pragma once

#include <cstdint>
#include <string>

#include "battle/FieldGeometry.h"
#include "engine/Sprite.h"

namespace tavik {

struct SKILLANIMATIONDATA;
struct SKILLEFFECT;

/// An animation code's hundreds.
enum class AnimationGroup {
    Improve = 10,
    Cure,
    DropItem,
    ShadowAttack,
    MultiMagic,
    SingleMagic,
    ThrowItem,
    Rush,
    Summon,
    MeteorShower,
    StoneStab,
    Nothing,
    Bullets,
    Strike,
    DropMagic,
};

constexpr AnimationGroup groupOf(std::uint16_t animationCode) {
    return static_cast<AnimationGroup>(animationCode / 100);
}

/// Null, after a system message, when the table lacks the skill.
const SKILLEFFECT* findSkillEffect(std::uint16_t skillId);

/// Plays what a skill sends across the battlefield. All that it adds runs by itself and goes when it is spent.
class CFightSkillManager {
public:
    /// Gives the seconds until the attacker may approach; zero or less means the next frame.
    static float playSkillAnimation(std::uint16_t skillId, FieldSide side, Node* field, Point attackerHome,
                                    int firstTargetSlot);

private:
    enum Z { kImpactZ = 19, kLowZ, kFlashZ, kMainZ = 26 };

    /// An impact effect to be shown later.
    struct DELAYEFFECTDATA {
        std::string name;
        Node* parent = nullptr;
        Point position;
        float scaleX = 1;
        float scaleY = 1;
    };

    CFightSkillManager(const SKILLANIMATIONDATA& record, FieldSide side, Node* field, Point home, int firstTarget)
        : m_record(record), m_side(side), m_field(field), m_home(home), m_firstTarget(firstTarget) {}

    /// The animation's length less the lead with which the approach overlaps it.
    float play(AnimationGroup group) const;

    // Each gives its own length, or 0 when it cannot be set up.
    float _improve() const;
    float _cure() const { return _improve(); }
    float _stoneStab() const;
    float _strike() const;
    // SkillMissiles.cpp
    float _dropItem() const;
    float _shadowAttack() const;
    float _singleMagicAttack() const;
    float _meteroShower() const;
    float _multiBulletsAttack() const;
    float _dropMagic() const;
    // SkillSweeps.cpp
    float _multiMagicAttack() const;
    float _throwItem() const;
    float _rush() const;
    float _summonDeva() const;

    bool byEnemy() const { return m_side == FieldSide::Enemy; }
    /// Points are written for an own attacker.
    Point at(Point point) const { return mirrored(point, m_side); }
    /// The main element as a picture, which an enemy's skill flips. Null when the frame is missing.
    Sprite* addPicture(Point position, const Placement& placement = {.z = kMainZ}) const;
    /// The main element as a frame effect, with the x scale of the attacker's side. Null when the record names none.
    Node* addEffect(Point position, bool loop, Code z = kMainZ) const;
    /// Without a name no impact can be asked for, and the animation that needs one is not played.
    bool hasImpact() const;
    /// A step that shows the impact effect.
    Action impactAt(Point position, float scale = 1) const;
    void shakeField(float wait, unsigned times) const;

    static void _delayCreateEffectAnimation(const DELAYEFFECTDATA& impact);
    static Action _removeEffectAnimation() { return removeSelf(); }

    const SKILLANIMATIONDATA& m_record;
    FieldSide m_side;
    Node* m_field;
    Point m_home;
    int m_firstTarget;
};

}  // namespace tavik
