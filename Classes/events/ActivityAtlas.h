/*
 * Makes sprites from frames of the activity atlas, greyed when the caller asks.
 */
#pragma once

#include "core/Ui.h"

namespace tavik {

inline constexpr std::string_view kActivityAtlas = "ui/activityplist.plist";

inline Sprite* activityPicture(std::string_view frame, bool gray = false) {
    return getCCSprite(frame, kActivityAtlas, gray);
}

}  // namespace tavik
