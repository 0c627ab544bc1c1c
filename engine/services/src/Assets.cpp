/*
 * Finds asset files by relative name in an ordered list of folders, where the first sound copy
 * wins. read() takes a path from find() and its bytes from readFile(), which puts an unreadable
 * copy down as damaged, so that the next find() passes over it to a later folder. Damaged files
 * and missing names are kept under one mutex and logged when first noted, not at every request.
 * The folder list is read without that mutex, so setFolders() must not run while another thread
 * looks something up.
 */
#include "engine/Assets.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "PlainFile.h"
#include "engine/Lasting.h"
#include "engine/Log.h"

namespace tavik::assets {
namespace {

namespace fs = std::filesystem;

// Far more than any table, atlas or font holds; a larger file is not one of ours.
constexpr std::size_t kLargestFile = std::size_t{64} << 20;

// A damaged file as it was when it was found so: one written anew is looked at again.
struct Version {
    fs::file_time_type written;
    std::uintmax_t size = 0;
    bool operator==(const Version&) const = default;
};

// Errors give fixed values instead of throwing, so a file that stays missing compares equal to
// itself.
Version versionOf(const fs::path& path) {
    std::error_code error;
    return {fs::last_write_time(path, error), fs::file_size(path, error)};
}

struct Library {
    std::vector<std::string> folders{builtPackFolder()};
    std::mutex mutex;  // for the misses and the damaged files, which the picture threads use too
    std::set<std::string, std::less<>> misses;
    std::map<std::string, Version, std::less<>> damaged;
};

bool isDamaged(const std::string& path) {
    auto& library = lasting<Library>();
    const std::lock_guard lock(library.mutex);
    const auto found = library.damaged.find(path);
    if (found == library.damaged.end()) {
        return false;
    }
    if (found->second == versionOf(path)) {
        return true;
    }
    // The file has changed since: the verdict is dropped, so that it is tried again and, if still
    // bad, logged anew.
    library.damaged.erase(found);
    return false;
}

// Two dots are refused anywhere in the name, so "a..b.png" is turned down as well as "../b.png".
bool staysInsideFolder(std::string_view name) {
    return !name.empty() && name.front() != '/' && name.find("..") == name.npos && name.find('\0') == name.npos;
}

}  // namespace

void setFolders(std::vector<std::string> folders) {
    auto& library = lasting<Library>();
    library.folders = std::move(folders);
    const std::lock_guard lock(library.mutex);
    library.damaged.clear();
}

std::optional<std::string> find(std::string_view name) {
    if (!staysInsideFolder(name)) {
        return {};
    }
    for (const auto& folder : lasting<Library>().folders) {
        std::string path = folder + '/' + std::string(name);
        std::error_code error;
        const auto type = fs::status(path, error).type();
        if (type == fs::file_type::regular && !isDamaged(path)) {
            return path;
        }
        // A folder or device under the asset's name is noted and the search goes on. A regular
        // file that gets here is on the damaged list already.
        if (type != fs::file_type::not_found && type != fs::file_type::none && type != fs::file_type::regular) {
            reportDamaged(path, "is not a plain file");
        }
    }
    return {};
}

bool hidesAnother(std::string_view name, std::string_view path) {
    bool later = false;
    for (const auto& folder : lasting<Library>().folders) {
        const std::string copy = folder + '/' + std::string(name);
        if (std::error_code error; later && fs::is_regular_file(copy, error)) {
            return true;
        }
        // Set after the check above, so that the copy at `path` does not count as hidden by
        // itself; only folders after its own do.
        later = later || copy == path;
    }
    return false;
}

std::optional<std::string> read(std::string_view name) {
    while (const auto path = find(name)) {
        if (auto bytes = readFile(*path)) {
            return bytes;
        }
    }
    reportMiss("file", name);
    return {};
}

std::optional<std::string> readFile(const std::string& path) {
    PlainFile file = readPlainFile(path, kLargestFile);
    if (!file.bytes) {
        reportDamaged(path, file.refusal.empty() ? "cannot be read" : file.refusal);
    }
    return std::move(file.bytes);
}

void reportDamaged(std::string_view path, std::string_view why) {
    auto& library = lasting<Library>();
    // The mutex is not recursive, so callers must not hold it; isDamaged() has let go of it before
    // find() comes here.
    const std::lock_guard lock(library.mutex);
    const Version version = versionOf(path);
    const auto [entry, isNew] = library.damaged.try_emplace(std::string(path), version);
    if (isNew || entry->second != version) {
        entry->second = version;
        logLine("damaged file ", path, ": ", why);
    }
}

// Without a slash, npos + 1 wraps to 0 and only the file name is left. "ui/a.plist" with "a.png"
// gives "ui/a.png".
std::string beside(std::string_view neighbour, std::string_view fileName) {
    return std::string(neighbour.substr(0, neighbour.rfind('/') + 1)).append(fileName);
}

void reportMiss(std::string_view kind, std::string_view name) {
    auto& library = lasting<Library>();
    const std::lock_guard lock(library.mutex);
    // The name alone decides: a miss of the same name under another kind stays silent.
    if (!library.misses.emplace(name).second) {
        return;
    }
    std::string searched;
    for (const auto& folder : library.folders) {
        searched += (searched.empty() ? "" : ", ") + folder;
    }
    logLine("missing ", kind, " \"", outside(name), "\" (searched ", outside(searched), ")");
}

std::vector<std::string> misses() {
    auto& library = lasting<Library>();
    const std::lock_guard lock(library.mutex);
    return {library.misses.begin(), library.misses.end()};
}

std::string programFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

// "/opt/game/bin/run" gives "/opt/game/assets". If the link cannot be read, the result is
// "assets", relative to the working folder.
std::string builtPackFolder() {
    return fs::path(programFolder()).parent_path() / "assets";
}

}  // namespace tavik::assets
