#pragma once

#include "engine/Geometry.h"

namespace tavik {

/// Own cards stand on the left and face right; the enemy's face left.
enum class FieldSide { Own, Enemy };

/// 1 or -1: offsets, angles and x scales are written for the own side and multiplied by this.
constexpr float facing(FieldSide side) {
    return side == FieldSide::Own ? 1.f : -1.f;
}

/// The screen point that is to this side what the given one is to the own side.
constexpr Point mirrored(Point point, FieldSide side) {
    return side == FieldSide::Own ? point : Point{kWindowSize.width - point.x, point.y};
}

/// How far the ground lies below the centre of a card of scale 1.
inline constexpr float kGroundDepth = 200;
inline constexpr float kBossEnlargement = 1.5f;

/// How far short of its target an attacker stops.
inline constexpr float kStrikeReach = 75;
inline constexpr float kSwingReach = 160;

/// Where a card or its shadow stands between steps. A positive dx is forward.
struct Stance {
    Point home;
    float scale = 1;
    FieldSide side = FieldSide::Own;

    constexpr Point from(Point point, float dx, float dy = 0) const { return point + Point{dx * facing(side), dy}; }
    constexpr Point fromHome(float dx, float dy = 0) const { return from(home, dx, dy); }
};

/// The rotation that lays a picture along a line of flight, as seen from its far end.
float rotationAlong(Point line, FieldSide side);

}  // namespace tavik
