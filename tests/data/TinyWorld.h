#pragma once

#include <string>
#include <vector>

namespace tavik {

/// Loads these few rows into the item tables, and gives the texts of items and rewards a wording of their own.
///
///     cards      03E9 Fox (quality 2, innate skill 2001)
///     skills     07D1 Cut, and those of the description formulas
///     equipment  03EA Sword
///     goods      0001 Peach, 0FA1 Soul, 1389 Chip, 1F41 Shard (of a skill), 1F42 Oddment (of no known kind)
void loadTinyWorld();

/// The system message boxes since the last call, each as "title: text".
std::vector<std::string> messageBoxes();

}  // namespace tavik
