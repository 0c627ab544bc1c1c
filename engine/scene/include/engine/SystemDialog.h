#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace tavik {

struct DialogButton {
    std::string caption;
    std::function<void()> action;
    Colour colour{40, 104, 200};
    // A face of the game's own, stretched to the button; without one, or while it is missing, a plate of the colour.
    std::string picture;
    std::string pressedPicture;
};

// The colours of a dialog; a rim of width 0 draws none.
struct DialogLook {
    Colour panel{244, 244, 246};
    Colour ink{32, 32, 40};
    Colour title{32, 32, 40};
    Colour rim{244, 244, 246};
    float rimWidth = 0;
    Colour caption{255, 255, 255};
    Colour pressed{32, 32, 40};
    // A sheet along the foot of the window, as a payment kit shows, leaves the game's own waiting panel above it
    // in sight; otherwise the dialog stands in the middle.
    bool sheet = false;
    // A frame of the game's own, stretched to the dialog, in place of the plate and its rim.
    std::string_view panelPicture;
};

// A plain modal dialog over the game, as the operating system or a platform kit would show. It returns at once and
// needs no asset unless its look names pictures. Any button closes it, and the back key presses the last one.
void showSystemDialog(const std::string& title, const std::string& text, const std::vector<DialogButton>& buttons,
                      const DialogLook& look = {});

}  // namespace tavik
