#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

// Looks at what the player can see.
namespace tavik::stage {

// Without its namespace.
std::string className(const Node& node);

// The visible nodes under `root` (by default the whole stage) that have this class, picture or text, in drawing
// order. Nodes wholly clipped or off screen do not count. "@KEY" stands for the text of a key, and in a name with
// a "*" that matches anything.
std::vector<Node*> findAll(std::string_view name, Node* root = nullptr);

// The topmost of those, or null. "NAME#2" is the second in drawing order.
Node* find(std::string_view name, Node* root = nullptr);

// Where a finger would touch the node: on its button, if it is part of one.
Point touchPoint(const Node& node);

// One line for each visible node: class, world box, picture or text.
std::string tree();

}  // namespace tavik::stage
