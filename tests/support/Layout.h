#pragma once

#include <string>
#include <vector>

#include "engine/Label.h"

namespace tavik {

// Where a label's text is drawn on the screen: aligned across its box and from the box's top (or its centre or
// bottom, as its style asks), as tall as the text or the box, whichever is less.
Rect drawnText(const Label& label);

// One row of a screen's layout table: a label, named for the message, and the picture its drawn text must lie in.
struct TextWithin {
    std::string name;
    const Node* text;
    const Node* within;
};

// Checks every row, and names each row whose text lies partly outside its picture, or that lacks either node.
void expectWithin(const std::vector<TextWithin>& rows);

}  // namespace tavik
