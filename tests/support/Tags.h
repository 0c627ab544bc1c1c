#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace tavik {

// One row of a screen's table of tags: the tags to follow from the screen, child by child, and what the last one must
// be: its class, or what it shows (a picture or a label's text, as the tree prints it). An empty `shows` only asks
// that the node be there.
struct TagRow {
    std::vector<int> path;
    std::string shows;
};

// Checks every row under `root`, and names each row that fails by its path.
void expectTags(const Node* root, std::initializer_list<TagRow> rows);

}  // namespace tavik
