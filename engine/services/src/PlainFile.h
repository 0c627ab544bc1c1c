#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tavik {

struct PlainFile {
    std::optional<std::string> bytes;
    std::string refusal;  // empty when the file is missing
};

// The bytes of a regular file of at most `largest` bytes, nothing for a missing one, and the reason for anything
// else. It never waits: a named pipe is opened without blocking and then refused, and an endless device is no plain
// file. With `headOfLarger`, a larger regular file gives its first `largest` bytes as well as its refusal.
PlainFile readPlainFile(const std::string& path, std::size_t largest, bool headOfLarger = false);

}  // namespace tavik
