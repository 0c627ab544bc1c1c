#pragma once

#include <string_view>

#include "tables/TollgateString.h"

namespace tavik {

/// The frame behind the portrait of a stage's or a tower floor's leading foe.
constexpr std::string_view foeFrame(StageKind kind) {
    switch (kind) {
        case StageKind::Pick: return "ui/mapIcon_pick.png";
        case StageKind::Boss: return "ui/mapIcon_boss.png";
        default: return "ui/mapIcon.png";
    }
}

}  // namespace tavik
