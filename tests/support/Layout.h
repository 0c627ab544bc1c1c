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

// Checks every row, and names each row whose text reaches or crosses the edge of its picture, or that lacks either
// node.
void expectWithin(const std::vector<TextWithin>& rows);

// A caption and the text that follows it on its line.
struct Beside {
    std::string caption;
    std::string value;
};
// Under `root`, each label that shows a row's caption ends at least a space before the label on its line that shows
// the row's value begins. Blanks that end a caption are not counted as part of it. Either may also be a picture, as
// the coin between a caption and its count, which takes up its whole box.
void expectApart(Node* root, const std::vector<Beside>& rows);
// Every text that a list shows lies wholly within it, none cut by its edge.
void expectWhole(Node* list);
// Each text that a list shows stands at least `room` below the top of `panel`, the picture that holds the list: a
// tile raised when chosen keeps its caption off the panel's top rule.
void expectUnderTop(Node* list, const Node& panel, float room);

}  // namespace tavik
