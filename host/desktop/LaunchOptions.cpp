/*
 * Declares the command-line options and later acts on their values. addLaunchOptions binds each
 * option to a field of the caller's LaunchOptions, which must therefore outlive the parse.
 * applyLaunchOptions runs after the parse: it checks the asset folders, sets their order, makes
 * the user folder and opens the settings in it.
 */
#include "desktop/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "engine/Assets.h"
#include "engine/Settings.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

fs::path defaultUserFolder() {
    // An empty variable counts as unset, as the XDG rules have it.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return fs::path(data) / "tavik";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/tavik";
}

}  // namespace

void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    commandLine.set_version_flag("--version", "Tavik " TAVIK_VERSION);
    commandLine.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return app->get_name() + ": " + error.what() + " (--help lists the options)\n";
    });
    // Each --assets takes just one folder, so a further word is not swallowed as another;
    // "--assets a --assets b" searches a first.
    commandLine.add_option("--assets", options.assetFolders, "A folder searched before the built pack; repeatable")
        ->type_name("DIR")
        ->allow_extra_args(false);
    commandLine.add_option("--user-dir", options.userFolder, "Where settings are kept (default: the XDG data folder)")
        ->type_name("DIR");
    commandLine.add_option("--platform-code", options.platformCode, "The edition; 0 gives the game's own accounts")
        ->capture_default_str();
}

std::string applyLaunchOptions(const LaunchOptions& options) {
    std::error_code error;
    for (const auto& folder : options.assetFolders) {
        // With the error argument a failed lookup counts as no folder and gets the message below,
        // instead of throwing its own.
        if (!fs::is_directory(folder, error)) {
            throw std::runtime_error("there is no folder " + folder + ": give --assets the folder of an asset pack");
        }
    }
    auto folders = options.assetFolders;
    folders.push_back(assets::builtPackFolder());
    // A single entry means that no --assets was given. With one given, a missing built pack is let
    // through.
    if (folders.size() == 1 && !fs::is_directory(folders.back(), error)) {
        throw std::runtime_error("there is no asset pack in " + folders.back() + ": run ./play to build it");
    }
    assets::setFolders(folders);

    const fs::path userFolder = options.userFolder.empty() ? defaultUserFolder() : fs::path(options.userFolder);
    // The result is false for a folder that already exists, so the error code alone tells a
    // failure.
    if (fs::create_directories(userFolder, error); error) {
        throw std::runtime_error("cannot make " + userFolder.string() + " (" + error.message() +
                                 "): choose another folder with --user-dir");
    }
    settings().open(userFolder / "settings");
    return userFolder;
}

}  // namespace tavik
