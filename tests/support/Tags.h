#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace tavik {

// What a node carries besides its tag, where a screen gives it: its z, its id, and a button's two numbers. What is not
// given is not checked.
struct Marks {
    std::optional<int> z{};
    std::optional<int> id{};
    std::optional<int> idx{};
    std::optional<int> idxBack{};
};

// One row of a screen's table of tags: the tags to follow from the screen, child by child, and what the last one must
// be: its class, or what it shows (a picture or a label's text, as the tree prints it). An empty `shows` only asks
// that the node be there.
struct TagRow {
    std::vector<int> path;
    std::string shows;
    Marks marks{};
};

// Checks every row under `root`, and names each row that fails by its path.
void expectTags(const Node* root, std::initializer_list<TagRow> rows);

// A node found otherwise than by its tags, named for the failure.
struct MarkRow {
    std::string name;
    const Node* node;
    Marks marks;
};

void expectMarks(std::initializer_list<MarkRow> rows);

// The button that a picture or caption is drawn on: the node itself or its nearest parent that is a button; null when
// there is none, or no node.
const Node* buttonAround(const Node* node);

// The first button among a node's children that stands at a place, as a button without pictures does over what it
// covers; null when there is none.
const Node* buttonAt(const Node* parent, Point at);

}  // namespace tavik
