/*
 * Starts the server program: reads the options, loads the tables, opens the database, then listens
 * until it is told to stop. The order in serve() matters, because building the Server already runs
 * the features' start hooks, which need the tables and settings. A failure at any step reaches
 * main() as an exception and becomes one line on stderr and a failing exit code.
 */
#include <fmt/core.h>
#include <sys/stat.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <filesystem>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "server/frame/Control.h"
#include "server/frame/Network.h"
#include "server/frame/Random.h"
#include "server/frame/Refusal.h"
#include "server/frame/Server.h"
#include "server/services/NewRole.h"
#include "tables/AllTables.h"

namespace tavik::server {
namespace {

std::string defaultDatabase() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/me the result is
    // /home/me/.local/share/tavik/sample-server.db.
    const std::string folder =
        data != nullptr && *data != '\0' ? data : fmt::format("{}/.local/share", home != nullptr ? home : ".");
    return folder + "/tavik/sample-server.db";
}

struct Options {
    std::uint16_t port = 47100;
    std::string database = defaultDatabase();
    std::vector<std::string> assets;
    unsigned seed = randomSeed();
    bool veteran = false;
    bool unpadded = false;
    bool control = false;
};

void describe(CLI::App& app, Options& options) {
    app.add_option("--port", options.port, "Loopback port; 0 takes any free one")->capture_default_str();
    app.add_option("--db", options.database, "The file that keeps accounts and roles")->capture_default_str();
    app.add_option("--assets", options.assets, "A folder to look for tables in before the built pack")
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed, "Makes the game's luck repeatable");
    app.add_flag("--veteran", options.veteran, "A new role starts past the tutorial, with well-filled packs");
    app.add_flag("--no-padding", options.unpadded, "Send replies at their true length");
    app.add_flag("--control", options.control, "For tests: stop the clock and take commands from standard input");
}

// Runs one step of the start, and says which when it fails.
template <class Step>
auto step(const std::string& what, Step run) {
    try {
        return run();
    } catch (const Refusal& refusal) {
        // Refusal does not derive from std::exception, so it needs a handler of its own or it
        // would escape main() too.
        throw std::runtime_error("the tables do not suit the sample server: " + refusal.prompt);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot {}: {}", what, error.what()));
    }
}

void serve(Options options) {
    setLogSink([](std::string_view line) { fmt::print(stderr, "{}\n", line); });
    // Added last, so that folders named with --assets come before it.
    options.assets.push_back(assets::builtPackFolder());
    assets::setFolders(options.assets);
    if (!loadAllTables()) {
        throw std::runtime_error("a table is missing or damaged; build the pack, or name it with --assets");
    }
    // The seed, the role settings and the clock are set before the server is built, since its
    // start hooks may depend on them.
    seedRandom(options.seed);
    newRoleSettings().veteran = options.veteran;
    if (options.control) {
        freezeClock();
    }

    // Takes all access from group and others for whatever is created from here on, so it must come
    // before the folder and the database.
    umask(S_IRWXG | S_IRWXO);
    // The returned Server is constructed directly in this variable, without a copy or move, so the
    // address that its constructor keeps for current() stays right.
    Server server = step("use " + options.database + " (choose another with --db)", [&] {
        std::filesystem::create_directories(std::filesystem::absolute(options.database).parent_path());
        return Server(options.database);
    });
    // Declared after the server it refers to, and so destroyed before it.
    Network network = step(fmt::format("listen on port {} (choose another with --port)", options.port),
                           [&] { return Network(server, options.port, !options.unpadded); });
    std::optional<Control> control;
    if (options.control) {
        control.emplace(server, network);
    } else {
        fmt::print("Listening on 127.0.0.1:{}\n", network.port());
        // run() blocks, and a piped stdout is buffered, so without this a waiting reader would not
        // see the port.
        std::fflush(stdout);
    }
    network.run();
}

}  // namespace
}  // namespace tavik::server

int main(int argc, char** argv) {
    try {
        tavik::server::Options options;
        CLI::App app("The sample account and game server of Tavik", "tavik-server");
        describe(app, options);
        // On a bad option or --help this macro returns from main() with the parser's exit code.
        CLI11_PARSE(app, argc, argv);
        tavik::server::serve(std::move(options));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavik-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
