#pragma once

#include <string>

namespace tavik {

/// The game's side of the host's version check and update.
class CVersionCheck {
public:
    /// Hands the host's version name to the game.
    static void getVersion();
    static void checkVersionAndUpdate();
    static void updateVersion(std::string version);
};

}  // namespace tavik
