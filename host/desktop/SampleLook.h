#pragma once

#include "engine/SystemDialog.h"

namespace tavik {

// The desktop's stand-in kits are the game's own samples, so their dialogs wear the game's lacquer, gold and jade.
inline constexpr Colour kJade{47, 158, 126};
inline constexpr Colour kCrimson{176, 52, 44};
inline constexpr DialogLook kInTheGamesColours{.panel = {58, 30, 38},
                                               .ink = {255, 242, 212},
                                               .title = {255, 240, 150},
                                               .rim = {226, 182, 92},
                                               .rimWidth = 3,
                                               .caption = {255, 242, 212},
                                               .pressed = {36, 18, 26}};
// A payment kit slides its sheet up from the foot of the screen, below the game's waiting panel.
inline constexpr DialogLook kPaymentSheet = [] {
    DialogLook look = kInTheGamesColours;
    look.sheet = true;
    return look;
}();

}  // namespace tavik
