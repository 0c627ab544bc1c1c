#pragma once

#include "engine/Geometry.h"

namespace tavik {

/// For bars; 0 when the whole is 0.
constexpr float percentOf(Number auto part, Number auto whole) {
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole) * 100;
}

}  // namespace tavik
