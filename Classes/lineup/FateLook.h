#pragma once

#include <string_view>

#include "core/Ui.h"

namespace tavik {

// How a fate, or a helper's effect, shows whether it is active.
struct FateLook {
    std::string_view mark;
    Colour name;
    Colour detail;
};

constexpr FateLook fateLook(bool active) {
    return active ? FateLook{"ui/line1.png", {255, 100, 0}, kGreen} : FateLook{"ui/line2.png", kGrey, kGrey};
}

// The room that a fate's caption is given before the text that follows it: seven points a byte, and one byte more
// than the caption holds, so that the text after "Gain:" or "With:" does not touch its colon.
constexpr float captionWidth(std::string_view caption) {
    return 7.0f * static_cast<float>(caption.size() + 1);
}

}  // namespace tavik
