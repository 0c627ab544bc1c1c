#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavik::assets {

// The first folder that has a file wins.
void setFolders(std::vector<std::string> folders);

// The path on disk, or nothing. Silent. Absolute names and ".." are refused, since some names come from the server.
std::optional<std::string> find(std::string_view name);

// The file's bytes. A miss is reported.
std::optional<std::string> read(std::string_view name);

// The name of a file that lies in the same folder as `neighbour`.
std::string beside(std::string_view neighbour, std::string_view fileName);

// Notes that a file, frame or text key finally cannot be had. Each name is logged once.
void reportMiss(std::string_view kind, std::string_view name);
// The names reported so far.
std::vector<std::string> misses();

// The folder that holds the running program, and the pack that the build puts beside that folder.
std::string programFolder();
std::string builtPackFolder();

}  // namespace tavik::assets
