/*
 * Rebuilds the row from nothing at each call, so a new count needs no clean-up; a current page
 * outside it leaves all dots alike.
 */
#include "widgets/PageLayer.h"

#include "engine/Sprite.h"

namespace tavik {

void PageLayer::showPageIndicator(int current, int count) {
    removeAllChildren();
    for (int page = 0; page < count; ++page) {
        place(this, sprite(page == current ? "ui/checkButton1.png" : "ui/checkButton2.png"),
              getContentSize().centre() + Point{50 * page - 25 * count, 0});
    }
}

}  // namespace tavik
