#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavik::painter {

/// A mistake in the content, worded for the person who wrote it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A mistake whose message already says where it is.
class PlacedError : public ContentError {
public:
    PlacedError(const std::string& place, const std::string& what) : ContentError(place + ": " + what) {}
};

/// One fragment of the content.
struct Source {
    std::string name;
    std::string text;

    std::string place(std::size_t line) const { return name + ":" + std::to_string(line); }
};

/// Remembers where each name was defined, so that second definitions can be refused all at once.
class Definitions {
public:
    void add(const std::string& what, const std::string& place);
    void refuseDuplicates() const;

private:
    std::map<std::string, std::string> m_places;
    std::vector<std::string> m_duplicates;
};

/// Throws one error with a line for each problem, if there are any.
void refuse(const std::vector<std::string>& problems);

/// The files with that extension anywhere under `folder`, in the order of their paths.
std::vector<Source> readSources(const std::filesystem::path& folder, std::string_view extension);
std::string readFile(const std::filesystem::path& path);
/// Replaces the file in one step, so that no other process ever sees half of it.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

std::string_view trim(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);
double toNumber(std::string_view text);
std::string escapeXml(std::string_view text);

}  // namespace tavik::painter
