/*
 * Builds a temporary copy of the pack out of symbolic links, leaving out the named files. The
 * constructor does the linking, and use() then points the asset lookup at the result.
 */
#include "support/PackWithout.h"

#include <algorithm>
#include <filesystem>

#include "engine/Assets.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

// Links each entry of `from` into `to`, and rebuilds the folders that hold a missing file.
void linkAllBut(const fs::path& from, const fs::path& to, const std::vector<std::string>& missing,
                const std::string& prefix) {
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = prefix + entry.path().filename().string();
        // Names are compared as whole paths from the pack's root, with forward slashes.
        if (std::ranges::find(missing, name) != missing.end()) {
            continue;
        }
        // The slash keeps a missing "ui/a.png" from matching a folder "u".
        const bool holdsOne =
            std::ranges::any_of(missing, [&](const std::string& path) { return path.starts_with(name + '/'); });
        // A link to the whole folder would bring the missing file back, so a real folder is made
        // and its entries are linked singly.
        if (holdsOne) {
            fs::create_directory(to / entry.path().filename());
            linkAllBut(entry.path(), to / entry.path().filename(), missing, name + '/');
        } else {
            fs::create_symlink(entry.path(), to / entry.path().filename());
        }
    }
}

}  // namespace

PackWithout::PackWithout(std::initializer_list<std::string_view> missing) {
    linkAllBut(assets::builtPackFolder(), m_folder.path(), {missing.begin(), missing.end()}, "");
}

void PackWithout::use() const {
    assets::setFolders({path()});
}

}  // namespace tavik
