/*
 * Gives each soul track its pictures, particles and text keys in one constant table, and builds
 * the icon and the points text from it.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "cards/SoulRules.h"
#include "core/Ui.h"

// What the overview and the refinery show of a soul track.
namespace tavik {

inline constexpr int kSoulButtonPriority = 2;

struct SoulTrackLook {
    std::string_view icon;
    std::string_view picture;
    std::string_view bar;
    std::string_view particles;
    std::string_view descriptionKey;
    std::string_view attributeKey;
};

// The track number is the index, so the rows must keep the order of kSoulTrackStats: life,
// defence, attack.
inline constexpr std::array<SoulTrackLook, kSoulTrackCount> kSoulTrackLooks{{
    {"ui/hun_min.png", "ui/lh_min_bg.jpg", "ui/hunC_min.png", "particles/particle_min.plist", "J_HPSM_M",
     "J_SHENGMINZ"},
    {"ui/hun_di.png", "ui/lh_di_bg.jpg", "ui/hunC_di.png", "particles/particle_di.plist", "J_HPSM_D", "J_FANGYIZ"},
    {"ui/hun_tian.png", "ui/lh_tian_bg.jpg", "ui/hunC_tian.png", "particles/particle_tian.plist", "J_HPSM_T",
     "J_GONGJZ"},
}};

/// The track's icon between its two ornaments.
inline Sprite* soulIcon(int track, bool gray) {
    // A track outside the table makes at() throw. The gray flag goes to all three sprites, so the
    // ornaments match the icon.
    Sprite* icon = getCCSprite(kSoulTrackLooks.at(track).icon, {}, gray);
    place(icon, getCCSprite("ui/hun_dec.png", {}, gray), {82, 17});
    place(icon, flipped(getCCSprite("ui/hun_dec.png", {}, gray)), {-20, 17});
    return icon;
}

// The maximum belongs to the current level, so the text must be built again after feed().
inline std::string soulPointsText(const SoulProgress& progress) {
    return text("J_HUN") + strFormat("%d/%d", progress.soulPoint, progress.soulMax());
}

}  // namespace tavik
