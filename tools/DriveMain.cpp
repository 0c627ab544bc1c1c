/*
 * Turns the command line into driver options, then either plays a script to its end or hands
 * standard input and output to the guest player. Failures thrown as runtime errors end up as one
 * line on standard error and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/Driver.h"
#include "drive/Guest.h"
#include "drive/Script.h"
#include "engine/Log.h"

int main(int argc, char** argv) try {
    using namespace tavik;

    CLI::App commandLine("Plays Tavik from a script, without a window", "tavik-drive");
    DriverOptions options;
    std::string role;
    std::string scriptPath;
    bool guest = false;
    addLaunchOptions(commandLine, options.launch);
    commandLine
        .add_flag("--sample-server{new}", role,
                  "Start a private server and run as fast as possible; =veteran starts roles past the tutorial")
        ->check(CLI::IsMember({"new", "veteran"}));
    commandLine.add_flag("--guest", guest, "Be a second player, in step with a test that runs the server");
    commandLine.add_option("SCRIPT", scriptPath, "The script; - for standard input")->required();
    commandLine.footer(kScriptHelp);
    CLI11_PARSE(commandLine, argc, argv);

    std::ifstream file(scriptPath);
    // A dash names no file, so the failed opening of the stream is ignored for it and std::cin is
    // read below.
    if (scriptPath != "-" && !file) {
        throw DriveError("cannot read " + scriptPath + ": name a script file, or - for standard input");
    }
    if (guest) {
        playAsGuest(options, std::cin, std::cout);
        return EXIT_SUCCESS;
    }
    // Without the flag the role stays empty and no server is set, which leaves the game at real
    // speed.
    if (!role.empty()) {
        options.server = {.veteran = role == "veteran"};
    }
    // The log goes to standard error so that it does not mix with what the script prints.
    setLogSink([](std::string_view line) { std::cerr << line << '\n'; });
    Driver driver(options);
    playScript(driver, scriptPath == "-" ? std::cin : file, std::cout);
    return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
    std::cerr << "tavik-drive: " << tavik::escapedForConsole(error.what()) << '\n';
    return EXIT_FAILURE;
}
