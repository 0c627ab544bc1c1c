#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

// Looks for texts that a player cannot read whole on the screen as it stands.
namespace tavik::stage {

enum class Fault { Overlap, Covered, Outside, Cut, Touching };

struct LayoutFinding {
    Fault fault;
    std::string text;   // the label's, with each line break as "\n"
    std::string other;  // the other label's text, the picture drawn over it, its panel, or what cuts it
    bool operator==(const LayoutFinding&) const = default;
};

// "overlap", "covered", "outside", "cut" or "touching".
const char* faultName(Fault fault);

// One line: kind "text" other.
std::string describe(const LayoutFinding& finding);

// Each visible label under `root` (by default the whole stage) whose drawn text overlaps another label's text, is
// covered by a picture drawn above it, lies outside the panel that holds it, or is cut by its box or a clip; and each
// pair of texts on one line whose words stand less than a space apart, so that they read as one ("Rank:Elite"), the
// left one first.
std::vector<LayoutFinding> layoutFindings(Node* root = nullptr);

}  // namespace tavik::stage
