#pragma once

#include <string>

namespace tavik {

// One of the twenty loading tips, drawn by the clock: it stays the same for a second.
std::string getLoadTips();

}  // namespace tavik
