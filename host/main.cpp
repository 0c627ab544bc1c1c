/*
 * Reads the command line, sets up the host, window, text and audio, and runs the game. A
 * std::runtime_error on the way becomes one console line and a failure status.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "core/AppDelegate.h"
#include "desktop/DesktopHost.h"
#include "desktop/LaunchOptions.h"
#include "engine/Desktop.h"
#include "engine/Log.h"

int main(int argc, char** argv) try {
    using namespace tavik;

    CLI::App commandLine("Tavik, a collectible-card role-playing game", "tavik");
    LaunchOptions options;
    addLaunchOptions(commandLine, options);
    // Returns from main here for --help, --version or a mistake.
    CLI11_PARSE(commandLine, argc, argv);

    // The folder must exist first, as the host keeps its sign-in there.
    DesktopHost desktop(applyLaunchOptions(options), options.platformCode);
    setHost(&desktop);
    Window window({.title = "Tavik"});
    platform() = {makePangoText(), makeMixerAudio()};
    AppDelegate application;
    window.run(application);
    setHost(nullptr);
    return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
    std::cerr << "tavik: " << tavik::escapedForConsole(error.what()) << '\n';
    return EXIT_FAILURE;
}
