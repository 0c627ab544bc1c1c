/*
 * Command line of the painter: it either paints a content folder into an asset pack or draws the
 * matching pictures on one sheet. The number of arguments and the second one choose between the
 * two, and anything else prints the usage and fails. Errors thrown on the way are printed by main,
 * which then returns a failing exit code.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "painter/ContactSheet.h"
#include "painter/Pack.h"

namespace {

using namespace tavik::painter;

std::filesystem::path cacheFolder() {
    // This variable wins even when it is set but empty, whereas an empty XDG_CACHE_HOME is passed
    // over. With no HOME either, the path is empty.
    if (const char* chosen = std::getenv("TAVIK_PAINT_CACHE")) {
        return chosen;
    }
    if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches) {
        return std::filesystem::path(caches) / "tavik-paint";
    }
    const char* home = std::getenv("HOME");
    return home ? std::filesystem::path(home) / ".cache/tavik-paint" : "";
}

int run(const std::vector<std::string>& arguments) {
    if (arguments.size() == 4 && arguments[1] == "--sheet") {
        writeFile(arguments[2],
                  paintContactSheet(parseCatalogue(readSources(arguments[0], ".art")), arguments[3]).png());
        return EXIT_SUCCESS;
    }
    // The dash check keeps a lone option such as --sheet from being taken for the name of a pack.
    if (arguments.size() == 2 && !arguments[1].starts_with('-')) {
        const PackReport report = paintPack({arguments[0], arguments[1], cacheFolder(), TAVIK_PAINTER_VERSION});
        fmt::print("{} files painted, {} taken from the cache, {} removed\n", report.painted, report.fromCache,
                   report.removed);
        return EXIT_SUCCESS;
    }
    fmt::print(stderr,
               "usage: tavik-paint CONTENT PACK                      paints the content folder into an asset pack\n"
               "       tavik-paint CONTENT --sheet OUT.png PATTERN   shows the matching pictures on one sheet\n");
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavik-paint: error:\n{}\n", error.what());
        return EXIT_FAILURE;
    }
}
