/*
 * Builds the tutorial's pointer from a ring on the spot and a hand that moves towards it and back
 * for ever.
 */
#include "widgets/LayerMask.h"

#include "core/Ui.h"
#include "widgets/Effects.h"

namespace tavik {

CLayerMask* CLayerMask::Create(std::string_view handPicture, Point spot, HandSide side) {
    auto* mask = createNode<CLayerMask>();
    place(mask, effectForever("ring"), spot);

    const bool beside = side == HandSide::Left || side == HandSide::Right;
    const Point outwards = beside ? Point{side == HandSide::Left ? -1 : 1, 0} : Point{0, 1};
    // With Left and a spot at x 300 the hand rests at 200, moves in to 232 and returns.
    const Point rest = spot + outwards * 100;
    Sprite* hand = flipped(sprite(handPicture), side == HandSide::Right);
    place(mask, hand, rest, {.z = 3, .rotation = beside ? 0.0f : 90.0f});
    animate(hand, repeatForever(sequence(moveTo(0.5f, rest - outwards * 32), delay(0.2f), moveTo(0.3f, rest))));
    return mask;
}

}  // namespace tavik
