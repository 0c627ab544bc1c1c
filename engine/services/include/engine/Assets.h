#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavik::assets {

// The first folder that has a good copy of a file wins: the folders are searched file by file.
void setFolders(std::vector<std::string> folders);

// The path on disk, or nothing; a miss is not reported. Absolute names and ".." are refused, since some names come
// from the server. A copy reported damaged is passed over, so that the next folder's is found, and so is anything
// in a file's place that is not a plain file (a named pipe, a link to a device), named once.
std::optional<std::string> find(std::string_view name);

// Whether a folder after the one that holds `path`, the copy of `name` that was found, has a copy of it too.
bool hidesAnother(std::string_view name, std::string_view path);

// The file's bytes, from the first copy that can be read. A miss is reported.
std::optional<std::string> read(std::string_view name);
// The bytes of the file at that path, or nothing after it is reported damaged: it must be a plain file of sane size.
std::optional<std::string> readFile(const std::string& path);

// Notes that the file at `path` cannot be read or decoded. It is named once, with the reason, and passed over from
// then on. From any thread.
void reportDamaged(std::string_view path, std::string_view why);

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
