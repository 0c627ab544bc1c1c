#pragma once

#include <optional>
#include <string>

namespace tavik {

// Makes a folder read-only, or a small disk of its own that fills up, for this thread alone: a mount in a mount
// namespace of its own, which goes when this does. Needs the rights to mount; empty without them.
class TightFolder {
public:
    // Mounts over `path`, so what was in it is hidden until this goes.
    static std::optional<TightFolder> full(const std::string& path);
    static std::optional<TightFolder> readOnly(const std::string& path);

    TightFolder(TightFolder&& other) noexcept;
    TightFolder(const TightFolder&) = delete;
    TightFolder& operator=(const TightFolder&) = delete;
    TightFolder& operator=(TightFolder&&) = delete;
    ~TightFolder();

    // Fills a full one to the last byte, after the test has put in it what it needs.
    void fill() const;

private:
    explicit TightFolder(std::string path) : m_path(std::move(path)) {}

    std::string m_path;
};

}  // namespace tavik
