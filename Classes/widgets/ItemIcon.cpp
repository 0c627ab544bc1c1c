/*
 * Composes item and card icons. The icon picture is the parent, and its quality frame, count,
 * stage and badges are tagged or layered children, so the whole moves as one node. The `getShop`
 * overloads build on the simplest one, and `getCardIcon` and `itemIcon` use it too. Frame pictures
 * are chosen by quality, either still or animated.
 */
#include "widgets/ItemIcon.h"

#include <algorithm>

#include "core/Ui.h"
#include "data/ItemTables.h"
#include "engine/SystemMessage.h"
#include "widgets/Effects.h"

namespace tavik {
namespace {

constexpr Point kIconCentre{40, 40};

// Two pictures are smaller than an icon.
Point centreOf(std::string_view icon) {
    if (icon == "ui/pic_JY.png") {
        return {25, 25};
    }
    return icon == "ui/honor1.png" ? Point{30, 30} : kIconCentre;
}

// Soul, fragment and card status marks share this tag, and no function here puts two of them on
// one icon.
void addBadge(Node* icon, std::string_view picture, Point at) {
    place(icon, sprite(picture), at, {.z = 1, .tag = IconTag::Badge});
}

void addStage(Node* icon, int stage) {
    // Anchored at its right edge, so a longer number such as +10 grows to the left and stays
    // inside the icon.
    Node* plus = place(icon, bitmapLabel(strFormat("+%d", stage), "fonts/font-num2.fnt"), {79, 67},
                       {.z = 1, .tag = IconTag::Stage, .anchor = anchor::kRight, .scale = 0.4f});
    animate(plus, repeatForever(sequence(fadeOut(1), fadeIn(0.3f))));
}

// The flag and the badge are tested separately, so one status can bring both. Of the two badges,
// the lineup one comes first.
void addMarkers(Node* icon, CardStatus marker) {
    if (marker == CardStatus::IdleWithHelpers || marker == CardStatus::InLineupWithHelpers) {
        place(icon, sprite("ui/flag.png"), {8, 68}, {.z = 1});
    }
    if (isInLineup(marker) || marker == CardStatus::Helper) {
        addBadge(icon, isInLineup(marker) ? "ui/fight.png" : "ui/helper.png", {63, 16});
    }
}

// Blue and purple get an endless animation, the others a still picture. Anything below green
// shares one plain frame.
Node* showyFrame(int quality) {
    switch (quality) {
        case kQualityBlue: return effectForever("lanpin");
        case kQualityPurple: return effectForever("zipin");
        default:
            if (quality < kQualityGreen) {
                return sprite("ui/propsBg1.png");
            }
            // No quality above gold has a frame of its own.
            return sprite(getBoxNameBytag(std::min(quality, kQualityGold)));
    }
}

}  // namespace

// Unlike `showyFrame`, this does not clamp: a quality above gold gets the plain frame, just like
// one below green.
std::string getBoxNameBytag(int quality) {
    switch (quality) {
        case kQualityGreen: return "ui/propsBg_green.png";
        case kQualityBlue: return "ui/propsBg_blue.png";
        case kQualityPurple: return "ui/propsBg_purple.png";
        case kQualityGold: return "ui/propsBg_gold.png";
        default: return "ui/propsBg2.png";
    }
}

std::string getCardFrame(int quality) {
    // A quality out of range is reported on the screen and still yields a usable path, that of the
    // white frame.
    if (quality < kQualityWhite || quality > kQualityGold) {
        showSystemMessage("Function getCardFrame()", strFormat("tag = %d error", quality));
        return "card/bigwhite.png";
    }
    return strFormat("%d.png", quality);
}

void getBoxFrameByTag(int quality, Node* parent, Point position, int z) {
    place(parent, showyFrame(quality), position, {.z = z});
}

Sprite* getShop(int quality, std::string_view icon) {
    Sprite* picture = sprite(icon);
    // The negative z draws the frame behind its own parent, the icon.
    place(picture, sprite(getBoxNameBytag(quality)), centreOf(icon), {.z = -1, .tag = IconTag::Frame});
    return picture;
}

Sprite* getShop(bool soul, int quality, std::string_view icon) {
    return getShop(quality, icon, soul, GoodsKind::Soul);
}

// The kind alone adds nothing: with `badge` false even a soul stays plain, and a kind that is
// neither soul nor fragment never gets a mark.
Sprite* getShop(int quality, std::string_view icon, bool badge, GoodsKind kind) {
    Sprite* picture = getShop(quality, icon);
    if (badge && kind == GoodsKind::Soul) {
        addBadge(picture, "ui/hunpo.png", {17, 15});
    } else if (badge && isFragment(kind)) {
        addBadge(picture, "ui/debris.png", kIconCentre);
    }
    return picture;
}

// The count is drawn whatever its value, so 0 shows as "0", while `getCardIcon` leaves out a count
// or stage of 0 or less.
Sprite* getShop(int quality, std::string_view icon, std::int64_t count) {
    Sprite* picture = getShop(quality, icon);
    place(picture, flipped(sprite("ui/numBg.png")), {68, 7}, {.z = 1, .tag = IconTag::CountPlate});
    place(picture, getLabel(std::to_string(count), 21), {71, 7}, {.z = 2, .tag = IconTag::Count});
    return picture;
}

Sprite* getCardIcon(int quality, std::int64_t count, std::string_view icon, int stage, CardStatus marker) {
    Sprite* picture = getShop(quality, icon);
    if (count > 0) {
        place(picture, sprite("ui/numBg.png"), {12, 8}, {.z = 1, .tag = IconTag::CardCountPlate});
        place(picture, getLabel(std::to_string(count), 21), {9, 8}, {.z = 2, .tag = IconTag::CardCount});
    }
    if (stage > 0) {
        addStage(picture, stage);
    }
    addMarkers(picture, marker);
    return picture;
}

Sprite* pGetEffectIcon(int quality, std::string_view icon) {
    Sprite* picture = sprite(icon);
    // The frame may be an animation here, which `getShop` never uses.
    getBoxFrameByTag(quality, picture, kIconCentre, -1);
    return picture;
}

Sprite* itemIcon(ItemKind kind, int itemId) {
    const ItemLook look = itemLook(kind, itemId);
    // Null when the item's look names no icon file, so check the result before placing it.
    return look.iconFile.empty() ? nullptr : getShop(look.quality, look.iconFile);
}

}  // namespace tavik
