#pragma once

#include "widgets/ItemIcon.h"

namespace tavik {

// Gives an icon above green its showy frame, and gives it back. It may be null.
inline Sprite* withQualityGlow(Sprite* icon, int quality, int z) {
    if (quality > kQualityGreen) {
        getBoxFrameByTag(quality, icon, {40, 40}, z);
    }
    return icon;
}

}  // namespace tavik
