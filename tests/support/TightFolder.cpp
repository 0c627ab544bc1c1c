/*
 * Mounts something over a folder so that writes there run out of room or are refused. Both
 * factories first make sure of a private mount namespace. A non-empty m_path means that the object
 * owns a mount, which its destructor lifts.
 */
#include "support/TightFolder.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace tavik {
namespace {

// A mount namespace whose mounts nobody else sees, made once.
bool ownMounts() {
    // A new namespace can still share mount events with the old one, so everything is made private
    // before the first mount. The outcome is kept, failure included.
    static const bool made =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return made;
}

}  // namespace

std::optional<TightFolder> TightFolder::full(const std::string& path) {
    constexpr const char* kSmallDisk = "size=64k,mode=0700";
    if (!ownMounts() || mount("tavik-test", path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, kSmallDisk) != 0) {
        return std::nullopt;
    }
    return TightFolder(path);
}

std::optional<TightFolder> TightFolder::readOnly(const std::string& path) {
    // Binding the folder onto itself makes it a mount of its own, which can turn read-only without
    // touching the disk around it.
    if (!ownMounts() || mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        return std::nullopt;
    }
    // Owned from here on, so that a failed remount still undoes the bind.
    TightFolder folder(path);
    if (mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        return std::nullopt;
    }
    return folder;
}

// The emptied path keeps the moved-from object from unmounting.
TightFolder::TightFolder(TightFolder&& other) noexcept : m_path(std::exchange(other.m_path, {})) {}

TightFolder::~TightFolder() {
    if (!m_path.empty()) {
        // Detaching works even while files in the folder are open.
        umount2(m_path.c_str(), MNT_DETACH);
    }
}

void TightFolder::fill() const {
    const std::string filler = m_path + "/filler";
    const int file = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string block(4096, 'f');
    // Whole blocks fill the disk quickly until a write fails.
    while (file >= 0 && write(file, block.data(), block.size()) > 0) {
    }
    // The last few bytes of a block.
    while (file >= 0 && write(file, "f", 1) > 0) {
    }
    if (file >= 0) {
        close(file);
    }
}

}  // namespace tavik
