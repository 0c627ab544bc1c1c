/*
 * Converts a line of flight into the rotation of its picture, in degrees.
 */
#include "battle/FieldGeometry.h"

#include <cmath>

namespace tavik {

float rotationAlong(Point line, FieldSide side) {
    constexpr float kDegreesPerRadian = 57.29578f;
    // Level flight gives 0 for both sides: -90 + 90 for own cards, 90 - 90 for the enemy's.
    return std::atan2(line.x, line.y) * kDegreesPerRadian + 90 * facing(side);
}

}  // namespace tavik
