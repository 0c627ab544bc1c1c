/*
 * Reads a whole regular file into memory under a size limit. The type and size are checked on the
 * open descriptor, so they belong to the very file that is then read. A refusal is worded to
 * follow the file's name in a log line.
 */
#include "PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace tavik {
namespace {

constexpr std::size_t kChunk = 1 << 16;

std::string cannotRead() {
    return std::string("cannot be read (") + std::strerror(errno) + ")";
}

std::string tooLarge(std::size_t largest) {
    return "is larger than " + std::to_string(largest >> 20) + " MB";
}

}  // namespace

PlainFile readPlainFile(const std::string& path, std::size_t largest, bool headOfLarger) {
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) {
        // Only a missing file leaves the refusal empty, which is how callers tell it from one that
        // cannot be opened.
        return {{}, errno == ENOENT ? "" : cannotRead()};
    }
    PlainFile contents;
    struct stat status {};
    if (fstat(file, &status) != 0) {
        contents.refusal = cannotRead();
    } else if (!S_ISREG(status.st_mode)) {
        contents.refusal = "is not a plain file";
    } else if (static_cast<std::size_t>(status.st_size) > largest && !headOfLarger) {
        contents.refusal = tooLarge(largest);
    } else {
        std::string bytes;
        std::array<char, kChunk> chunk{};
        // The size is checked again here because the file may grow after fstat(). Reading stops at
        // most one chunk past the limit, and an interrupted read is simply repeated.
        for (ssize_t got = 1; got != 0 && bytes.size() <= largest && contents.refusal.empty();) {
            got = read(file, chunk.data(), chunk.size());
            if (got > 0) {
                bytes.append(chunk.data(), static_cast<std::size_t>(got));
            } else if (got < 0 && errno != EINTR) {
                contents.refusal = cannotRead();
            }
        }
        if (bytes.size() > largest) {
            contents.refusal = tooLarge(largest);
            if (headOfLarger) {
                bytes.resize(largest);
                contents.bytes = std::move(bytes);
            }
        } else if (contents.refusal.empty()) {
            contents.bytes = std::move(bytes);
        }
    }
    close(file);
    return contents;
}

}  // namespace tavik
