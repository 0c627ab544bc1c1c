#pragma once

#include "battle/FieldGeometry.h"
#include "engine/Layer.h"

namespace tavik {

/// The oval under a fight card. It has the card's steps, kept to the ground.
class CCardShadow : public Layer {
public:
    /// Not yet placed. Null when its picture is missing.
    static CCardShadow* Create(Point home, float scale, FieldSide side);

    float prepareStrike();
    float prepareKick() { return 0; }
    float prepareHew() { return 0; }
    float prepareContinuous() { return 0; }
    float prepareMagic() { return 0.35f; }

    float moveStrike(Point target, float scale);
    float moveKick(Point target, float scale);
    float moveHew(Point target, float scale) { return moveKick(target, scale); }
    float moveContinuous(Point target, float scale) { return moveKick(target, scale); }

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

private:
    /// The ground under a card of that scale which stands short of the target.
    Point groundBefore(Point target, float reach, float scale) const;
    Action stepTo(float seconds, float dx) const { return moveTo(seconds, m_stance.fromHome(dx)); }
    /// To multiples of the base scale.
    Action stretchTo(float seconds, float x, float y) const;

    Stance m_stance;
};

}  // namespace tavik
