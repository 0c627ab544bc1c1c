#pragma once

#include <string_view>

#include "engine/Layer.h"

namespace tavik {

// The side from which the tutorial's hand points. Any other value counts as above.
enum class HandSide { Left = 1, Right = 2, Above = 3 };

// Marks the spot to touch with a ring and a bouncing hand. Touches pass through it.
class CLayerMask : public Layer {
public:
    static CLayerMask* Create(std::string_view handPicture, Point spot, HandSide side);
};

}  // namespace tavik
