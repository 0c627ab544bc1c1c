/*
 * Does the plane geometry of points, rectangles and affine transforms, each transform being two
 * axes and an offset.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace tavik {

float Point::length() const {
    return std::hypot(x, y);
}

// Rectangles that do not meet give a size of zero, not a negative one: spans 0 to 2 and 5 to 6
// give width 0 at 5.
Rect Rect::intersection(const Rect& other) const {
    const Point low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Point high{std::min(right(), other.right()), std::min(top(), other.top())};
    return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

Rect Transform::bounds(const Rect& rect) const {
    const Point across = xAxis * rect.size.width;
    const Point up = yAxis * rect.size.height;
    const Size size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {apply(rect.centre()) - size.centre(), size};
}

// The inner transform acts first, then this one.
Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.offset)};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (!std::isnormal(determinant)) {
        // A flattened transform has no inverse, so every point is sent far away.
        return {{}, {}, {kFarAway, kFarAway}};
    }
    Transform result{Point(yAxis.y, -xAxis.y) * (1 / determinant), Point(-yAxis.x, xAxis.x) * (1 / determinant), {}};
    // Needs the new axes in place and the offset still zero. Scale 2 with offset 10 gives scale
    // 0.5 and offset -5.
    result.offset = -result.apply(offset);
    return result;
}

}  // namespace tavik
