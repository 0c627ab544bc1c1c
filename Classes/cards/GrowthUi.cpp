/*
 * Small helpers that the growth screens share for drawing their boards, leaving for the line-up or
 * backpack, and reading or charging the player's goods and coins.
 */
#include "cards/GrowthUi.h"

#include <algorithm>

#include "core/MainScene.h"
#include "data/Backpacks.h"

namespace tavik {

Label* leftLabel(std::string_view words, float size, Colour colour, Size box) {
    return fitText(getLabel(words, size, colour, box, Align::Left));
}

void addGrowthBoard(Node* screen) {
    place(screen, nineSlice(kGrowthBackdrop, kWindowSize), kWindowCentre);
    place(screen, sprite("ui/uiback.png"), kWindowCentre);
}

void addRuledShade(Node* popup, float middleRuleY, float lowerRuleY) {
    place(popup, colourLayer(kBlack, 192), Point{} - kWindowCentre);
    for (const float y : {260.0F, middleRuleY, lowerRuleY}) {
        place(popup, sprite("ui/backline.png"), {10, y});
    }
}

// An entrance other than these two leaves the running screen as it is.
void leaveGrowthScreen(GrowthEntrance entrance, BackpackTab tab) {
    if (entrance == GrowthEntrance::Lineup) {
        scene().replaceCard(LineupMode::Own);
    } else if (entrance == GrowthEntrance::Backpack) {
        scene().replaceBackpack(tab);
    }
}

std::string goodsIconPath(int goodsId) {
    return strFormat("icon/goods/%d.png", goodsId);
}

std::uint32_t goodsHeld(int goodsId) {
    const ARTICLEDATA* goods = getGoodsDataById(goodsId);
    return goods ? goods->count : 0;
}

void payCoins(std::int64_t coins) {
    // The charge is capped at the balance, since the unsigned coins would wrap below 0: 700 from
    // 500 leaves 0.
    player().coins -= static_cast<std::uint32_t>(std::min<std::int64_t>(coins, player().coins));
}

}  // namespace tavik
