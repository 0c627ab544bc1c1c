#pragma once

namespace tavik {

// Loads every shared game table in one go, for programs that have no loading screen to keep moving.
// False when a file is missing or damaged.
bool loadAllTables();

}  // namespace tavik
