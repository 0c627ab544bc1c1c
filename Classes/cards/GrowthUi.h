#pragma once

#include "core/ScreenArguments.h"
#include "core/Ui.h"

// What the card growth screens have in common.
namespace tavik {

inline constexpr std::string_view kGrowthBackdrop = "ui/tipBgForSure.jpg";
inline constexpr std::string_view kGrowthPanel = "ui/promptBoxBg1.png";

// Of the popups that lie on the running scene.
inline constexpr int kGrowthPopupZ = 1985;
inline constexpr int kGrowthPopupPriority = -131;

// Left-aligned, and made smaller if it does not fit its box.
Label* leftLabel(std::string_view words, float size, Colour colour = kWhite, Size box = {100, 30});

// The backdrop with the large board on it.
void addGrowthBoard(Node* screen);

// The shade and the three rules of a popup whose origin is the window's centre.
void addRuledShade(Node* popup, float middleRuleY, float lowerRuleY);

// Back to the line-up, or to that tab of the backpack.
void leaveGrowthScreen(GrowthEntrance entrance, BackpackTab tab);

std::string goodsIconPath(int goodsId);
// In the first stack.
std::uint32_t goodsHeld(int goodsId);

// The server has charged them too, and does not say so.
void payCoins(std::int64_t coins);

}  // namespace tavik
