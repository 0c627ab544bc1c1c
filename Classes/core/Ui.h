#pragma once

// What every screen includes. docs/screens.md shows it in use.
#include <string_view>

#include "core/Text.h"
#include "engine/Engine.h"
#include "widgets/Button.h"

namespace tavik {

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kCream{255, 240, 150};  // titles and captions
inline constexpr Colour kYellow{255, 255, 0};
inline constexpr Colour kGreen{0, 255, 0};  // gained or current values
inline constexpr Colour kRed{255, 0, 0};    // an unmet requirement
inline constexpr Colour kCyan{0, 255, 255};
inline constexpr Colour kMagenta{255, 0, 250};
inline constexpr Colour kGrey{192, 192, 192};

inline constexpr std::string_view kHelvetica = "Helvetica";  // the game's usual face
inline constexpr std::string_view kArial = "Arial";

// A label in the given face (the engine falls back when it has no such face); never null. In a box the text wraps
// and starts at the top.
Label* getLabel(std::string_view text, float size, Colour colour = kWhite, Size box = {}, Align align = Align::Centre,
                std::string_view face = kHelvetica);

// Makes the font smaller until the text fits the label's box, and gives the label back.
Label* fitText(Label* label);

// A picture file or, with a plist, a frame of that atlas, which is loaded if need be. Null when it is missing.
Sprite* getCCSprite(std::string_view name, std::string_view plist = {}, bool gray = false);
Sprite* graySprite(std::string_view path);

// Mirrors a sprite that may be null, and gives it back.
Sprite* flipped(Sprite* picture, bool leftToRight = true, bool upsideDown = false);

// A floating message near the top of the screen.
void prompt(std::string_view text, Colour colour = kWhite);

}  // namespace tavik
