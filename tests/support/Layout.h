#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace tavik {

// One row of a screen's layout table: a label, named for the message, and the picture its drawn text must lie in.
struct TextWithin {
    std::string name;
    const Node* text;
    const Node* within;
};

// Checks every row, and names each row whose text lies partly outside its picture, or that lacks either node.
void expectWithin(const std::vector<TextWithin>& rows);

}  // namespace tavik
