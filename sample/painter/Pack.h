#pragma once

#include <filesystem>
#include <string>

namespace tavik::painter {

struct PackOptions {
    std::filesystem::path content;
    std::filesystem::path output;
    /// Finished files by recipe, shared by all builds on the machine. Empty: none.
    std::filesystem::path cache;
    /// Changes whenever the painter does, so that nothing painted by another version is kept.
    std::string version;
};

/// Numbers of files.
struct PackReport {
    int painted = 0;
    int fromCache = 0;
    int removed = 0;
};

/// Brings the pack in step with the content. Throws a `ContentError` that lists the mistakes it finds.
PackReport paintPack(const PackOptions& options);

}  // namespace tavik::painter
