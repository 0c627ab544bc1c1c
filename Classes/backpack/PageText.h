#pragma once

#include "core/Ui.h"

// What the pages that describe an item are written with.
namespace tavik {

struct PageStyle {
    float size = 22;
    Colour colour = kWhite;
    Size box{330, 80};
    // The width that one line has before it meets its neighbour. Without it the text wraps in its box.
    float room = 0;
};

// A left-aligned text, placed by the centre of its box and made smaller if it does not fit.
Label* addText(Node* page, std::string_view words, Point at, const PageStyle& style = {});
// Makes the font smaller until the text is one line of at most that width, and gives the label back.
Label* fitLine(Label* label, float room);

void addRule(Node* page, Point at, float stretch = 1);
// The dot in front of a bonus.
void addBonusMarker(Node* page, Point at, bool active);

}  // namespace tavik
