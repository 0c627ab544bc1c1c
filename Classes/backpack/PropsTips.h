#pragma once

#include <string>

#include "data/Kinds.h"

namespace tavik {

// What the goods tips popup is asked to show.
struct PROPSTIPS {
    // The kind of an entry that is no item and has a fixed text.
    static constexpr ItemKind kSpecial{100};

    std::string name{};
    int goodsId = 0;
    // Anything but coins, premium currency and the special entry counts as goods.
    ItemKind kind = ItemKind::None;
    int buttonValue = 0;
    // The goods lie in the backpack and may be used from here.
    bool usable = false;
    // One of the popup's ten places on the screen, 0 to 9.
    int position = 0;
};

}  // namespace tavik
