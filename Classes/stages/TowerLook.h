#pragma once

#include "core/Ui.h"

namespace tavik {

inline constexpr Size kTowerTextBox{450, 45};

/// A line of the tower's screens. It starts 225 points to the left of its position.
inline Label* addTowerText(Node* parent, std::string_view words, Point at, Colour colour = kWhite, float size = 22,
                           const Placement& placement = {.z = 2}) {
    return place(parent, getLabel(words, size, colour, kTowerTextBox, Align::Left), at, placement);
}

}  // namespace tavik
