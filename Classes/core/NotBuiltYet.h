#pragma once

#include <string_view>

namespace tavik {

// Marks a call into a feature that does not exist yet.
void notBuiltYet(std::string_view what);

}  // namespace tavik
