#pragma once

#include <string>

namespace tavik {

// Fails the test for each thing in which the game's player data differs from the server's role, given as JSON.
void expectClientHolds(const std::string& roleJson);

}  // namespace tavik
