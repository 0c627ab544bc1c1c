#pragma once

#include <string>
#include <vector>

#include "host/Host.h"

namespace CLI {
class App;
}

namespace tavik {

struct LaunchOptions {
    std::vector<std::string> assetFolders;  // before the built pack
    std::string userFolder;                 // empty: the XDG data folder
    int platformCode = Host::kDefaultPlatformCode;
};

// Declares the game's options, with --help and --version, and makes a mistake in them one line.
void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

// Sets the asset folders and opens the settings. Gives the user folder, which it makes if need be. Throws a
// std::runtime_error that names the cause and the cure.
std::string applyLaunchOptions(const LaunchOptions& options);

}  // namespace tavik
