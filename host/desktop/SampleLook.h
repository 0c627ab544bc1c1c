#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/SystemDialog.h"

namespace tavik {

// The desktop's stand-in kits are the game's own samples, so their dialogs wear the frame and the buttons of the
// game's popups, and its lacquer, gold and jade where a picture is missing.
inline constexpr Colour kJade{47, 158, 126};
inline constexpr Colour kCrimson{176, 52, 44};
inline constexpr DialogLook kInTheGamesColours{.panel = {58, 30, 38},
                                               .ink = {255, 242, 212},
                                               .title = {255, 240, 150},
                                               .rim = {226, 182, 92},
                                               .rimWidth = 3,
                                               .caption = {255, 242, 212},
                                               .pressed = {36, 18, 26},
                                               .panelPicture = "ui/tipsBg.png"};
// A payment kit slides its sheet up from the foot of the screen, below the game's waiting panel.
inline constexpr DialogLook kPaymentSheet = [] {
    DialogLook look = kInTheGamesColours;
    look.sheet = true;
    look.panelPicture = "ui/s9panel.png";
    return look;
}();

// The popups' green button, which goes on, and their red one, which goes back.
inline DialogButton goOnButton(std::string caption, std::function<void()> action) {
    return {std::move(caption), std::move(action), kJade, "ui/buttonGreen1.png", "ui/buttonGreen2.png"};
}
inline DialogButton goBackButton(std::string caption, std::function<void()> action) {
    return {std::move(caption), std::move(action), kCrimson, "ui/buttonRed1.png", "ui/buttonRed2.png"};
}

}  // namespace tavik
