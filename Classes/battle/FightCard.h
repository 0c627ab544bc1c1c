#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "battle/FieldGeometry.h"
#include "lineup/CardShow.h"

namespace tavik {

struct DEBUFFDATA;

/// What a magic attack fires.
enum class Element : std::uint16_t { Ice, Fire, Thunder, Bones, Unseen, None = 65535 };

/// The mark of one effect on a card.
struct CARDSTATE {
    int effectId = 0;
    Weak<Node> node;  ///< A picture, a frame effect or particles.
};

/// A card on the battlefield. Each animation starts at once and gives the seconds until the next step may follow.
/// `target` is the defender's home, and `scale` the size that the attacker takes there.
class CFightCard : public CCardShow {
public:
    // What `removeExtraState` takes besides an effect id.
    static constexpr int kAllMarks = 0;
    static constexpr int kHarmfulMarks = -1;
    static constexpr int kStatMarks = 1;

    /// Null when the figure or the life bar's background is missing.
    static CFightCard* Create(std::string_view pictureFrame, Point home, float scale, std::string_view name, bool boss,
                              FieldSide side);

    const Stance& stance() const { return m_stance; }
    bool isBoss() const { return m_boss; }
    /// The tens give the wind-up of a normal attack, the units its element.
    std::uint16_t attackStyle() const { return m_attackStyle; }
    void setAttackStyle(std::uint16_t code) { m_attackStyle = code; }
    void resetHp(float percent);

    float prepareStrike();
    float prepareKick() { return 0; }
    float prepareHew() { return 0; }
    float prepareContinuous() { return 0; }
    float prepareMagic();

    float moveStrike(Point target, float scale);
    float moveKick(Point target, float scale);
    float moveHew(Point target, float scale);
    float moveContinuous(Point target, float scale) { return moveHew(target, scale); }
    float moveMagic(Point target, float scale, Element element, Node* field);

    float attackStrike(Point target, float scale);
    float attackKick(Point target, float scale);
    float attackHew(Point target, float scale);
    float attackContinuous(Point target, float scale);
    float attackMagic() { return 0; }

    float homeStrike();
    float homeKick() { return homeStrike(); }
    float homeHew() { return homeStrike(); }
    float homeMagic() { return 0; }

    float hitStrike();
    float hitKick();
    float hitHew();
    float hitContinuous();
    float miss();
    float dead();
    float alive();

    /// The pulse and glow of an ordered rage skill, on and off.
    void prepareBaseSkillAnimation();
    void stopAnimation();
    bool isReadyToFire() const { return m_readyGlow; }

    void setExtraState(int effectId, bool boss);
    void removeExtraState(int which);

private:
    Action turnTo(float seconds, float degrees) const { return rotateTo(seconds, degrees * facing(m_stance.side)); }
    Action stepTo(float seconds, float dx, float dy = 0) const { return moveTo(seconds, m_stance.fromHome(dx, dy)); }
    /// To multiples of the base scale.
    Action stretchTo(float seconds, float x, float y) const;

    void addBuffFlag(const DEBUFFDATA& look);
    /// A mark kept by its effect id carries that id as its tag; the two slots' marks carry none.
    Node* addMark(const DEBUFFDATA& look, float scale, bool tagged);

    Stance m_stance;
    bool m_boss = false;
    std::uint16_t m_attackStyle = 0;
    Weak<Progress> m_lifeBar;
    Weak<Node> m_readyGlow;
    CARDSTATE m_disablingMark;
    CARDSTATE m_woundMark;
    std::map<int, CARDSTATE> m_marks;
    int m_buffFlags = 0;
};

}  // namespace tavik
