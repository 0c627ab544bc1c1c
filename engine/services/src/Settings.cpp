#include "engine/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "PlainFile.h"
#include "engine/Lasting.h"
#include "engine/Log.h"
#include "engine/SystemMessage.h"

namespace tavik {
namespace {

// The file is one "key=value" line for each entry. The closing line tells a whole file from one cut short.
constexpr std::string_view kClosingLine = "end";
constexpr int kHex = 16;
// Far more than any store holds; a larger file is not one of ours.
constexpr std::size_t kLargestFile = std::size_t{4} << 20;
// When a file must leave values out to stay readable, so much is kept that the values set later fit beside them: a
// file cut once is not cut again, by this store or by another that opens it.
constexpr std::size_t kLargestKept = kLargestFile - (std::size_t{1} << 20);

using Values = std::map<std::string, std::string>;

std::string escape(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string result;
    for (const unsigned char c : text) {
        if (c < ' ' || c == '%' || c == '=') {
            result += {'%', kDigits[c / kHex], kDigits[c % kHex]};
        } else {
            result += static_cast<char>(c);
        }
    }
    return result;
}

std::string unescape(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned byte = static_cast<unsigned char>(text[i]);
        if (byte == '%' && i + 2 < text.size()) {
            std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, kHex);
            i += 2;
        }
        result += static_cast<char>(byte);
    }
    return result;
}

// A value's line in the file, with its line break.
std::size_t lineSize(const std::string& key, const std::string& value) {
    return escape(key).size() + escape(value).size() + 2;
}

std::size_t fileSize(const Values& values) {
    std::size_t size = kClosingLine.size() + 1;
    for (const auto& [key, value] : values) {
        size += lineSize(key, value);
    }
    return size;
}

// The lines in `order`, which names every key of `values` once.
std::string fileBytes(const Values& values, const std::vector<std::string>& order) {
    std::string bytes;
    for (const std::string& key : order) {
        bytes += escape(key) + '=' + escape(values.at(key)) + '\n';
    }
    bytes.append(kClosingLine) += '\n';
    return bytes;
}

std::string count(std::size_t values) {
    return std::to_string(values) + (values == 1 ? " value" : " values");
}

struct Parsed {
    Values values;
    std::vector<std::string> order;  // the keys, as the file gives them first
    bool whole = false;              // every line sound, up to the closing one
};

// Every sound "key=value" line is read, even from a file that is damaged further on: a missing closing line or a
// spoilt line in the middle loses only itself. A last line without its line break is read too (the file still
// counts as damaged); whoever reads the value judges whether it is whole. A line may end in "\r\n", as an editor
// may save it: the "\r" is no part of the value, since a stored one is always escaped. Lines are read only as long
// as the values would be written back within the largest file, so that a store written again is never refused.
Parsed parse(std::string_view bytes) {
    Parsed parsed;
    std::size_t room = kLargestFile - kClosingLine.size() - 1;
    bool sound = true;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (end == bytes.npos) {
            sound = false;  // cut short: the closing line is gone
            bytes = {};
        } else {
            bytes.remove_prefix(end + 1);
        }
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line == kClosingLine) {
            parsed.whole = sound;
            return parsed;
        }
        const auto equals = line.find('=');
        if (equals == line.npos) {
            sound = false;
            continue;
        }
        std::string key = unescape(line.substr(0, equals));
        std::string value = unescape(line.substr(equals + 1));
        const std::size_t written = lineSize(key, value);
        if (written > room) {
            return parsed;
        }
        room -= written;
        if (!parsed.values.contains(key)) {
            parsed.order.push_back(key);
        }
        parsed.values[std::move(key)] = std::move(value);
    }
    return parsed;
}

// The first free name of "PATH.damaged", "PATH.damaged.2", ...: an earlier copy is never replaced.
constexpr int kMostCopies = 1000;

std::string copyName(const std::string& path, int number) {
    return path + ".damaged" + (number == 1 ? "" : '.' + std::to_string(number));
}

// Moves the file (whatever it is) to a free copy name, or leaves a second name on it where `keepInPlace` asks and
// the folder allows. The copy's name, or the reason it could not be made.
struct SetAside {
    std::string copy;
    std::string reason;
    int error = 0;
};

SetAside setAside(const std::string& path, bool keepInPlace) {
    for (int number = 1; number <= kMostCopies; ++number) {
        const std::string copy = copyName(path, number);
        if (keepInPlace && link(path.c_str(), copy.c_str()) == 0) {
            return {copy, {}};
        }
        if (!keepInPlace || errno != EEXIST) {
            if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE) == 0) {
                return {copy, {}};
            }
            // A file system that cannot refuse to replace: look first.
            if (struct stat taken{}; errno == EINVAL) {
                if (lstat(copy.c_str(), &taken) == 0) {
                    errno = EEXIST;
                } else if (std::rename(path.c_str(), copy.c_str()) == 0) {
                    return {copy, {}};
                }
            }
        }
        if (errno != EEXIST) {
            return {{}, std::strerror(errno), errno};
        }
    }
    return {{}, "there are already " + std::to_string(kMostCopies) + " copies", EEXIST};
}

// What to do about a store that cannot be written, by the system's reason.
std::string cure(int error, const std::string& folder) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return "free some space on the disk of " + folder;
        case EACCES:
        case EPERM:
        case EROFS: return "make " + folder + " writable";
        case EEXIST: return "move the old copies out of " + folder;
        default: return "check " + folder;
    }
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == path.npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The player hears once that nothing will be kept; the console names each store.
struct Unsaved {
    std::mutex mutex;
    std::set<std::string> paths;
    bool told = false;
};

void cannotSave(const std::string& path, const std::string& line) {
    auto& unsaved = lasting<Unsaved>();
    bool tell = false;
    {
        const std::lock_guard lock(unsaved.mutex);
        if (!unsaved.paths.insert(path).second) {
            return;
        }
        tell = !std::exchange(unsaved.told, true);
    }
    logLine(line);
    if (tell) {
        showSystemMessage("Progress on this machine cannot be saved: " + path +
                              " cannot be written. The console says why and what to do.",
                          "Cannot save");
    }
}

// Writes a temporary file beside the old one and renames it over the old one only when whole. 0, or the system's
// error.
int replaceFile(const std::string& path, std::string_view bytes) {
    std::string temporary = path + ".XXXXXX";
    const int file = mkstemp(temporary.data());  // readable by its owner only
    if (file < 0) {
        return errno;
    }
    int error = 0;
    for (std::string_view left = bytes; !left.empty() && error == 0;) {
        const ssize_t wrote = write(file, left.data(), left.size());
        if (wrote > 0) {
            left.remove_prefix(static_cast<std::size_t>(wrote));
        } else if (wrote == 0 || errno != EINTR) {
            error = wrote == 0 ? EIO : errno;
        }
    }
    if (error == 0 && fsync(file) != 0) {
        error = errno;
    }
    if (close(file) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) == 0) {
        return 0;
    }
    error = error == 0 ? errno : error;
    std::remove(temporary.c_str());
    return error;
}

}  // namespace

void Settings::open(std::string path, std::string kind) {
    m_path = std::move(path);
    m_values.clear();
    m_order.clear();
    m_usedSinceOpen.clear();
    m_saving = true;
    m_damaged = false;
    m_damagedCopy.clear();
    const PlainFile contents = readPlainFile(m_path, kLargestFile, true);
    if (!contents.bytes && contents.refusal.empty()) {
        return;  // a first start
    }
    if (contents.bytes) {
        Parsed parsed = parse(*contents.bytes);
        m_values = std::move(parsed.values);
        m_order = std::move(parsed.order);
        if (parsed.whole && contents.refusal.empty()) {
            return;
        }
    }
    m_damaged = true;
    // A plain file stays where it is until the values read from it are written whole in its place.
    const SetAside aside = setAside(m_path, contents.bytes.has_value());
    // What is written back of it leaves room for the values set later, so that no later store has to cut it again;
    // the copy keeps the rest.
    const std::size_t leftOut = aside.copy.empty() ? 0 : leaveOut(kLargestKept);
    std::string read = " (" + count(m_values.size() + leftOut) + " read";
    if (leftOut > 0) {
        read += ", the last " + std::to_string(leftOut) + " of them left out to leave room for new ones";
    }
    read += ')';
    const std::string what = !contents.bytes            ? kind + ' ' + m_path + ' ' + contents.refusal
                             : contents.refusal.empty() ? "damaged file " + m_path + read
                                                        : kind + ' ' + m_path + ' ' + contents.refusal + read;
    if (!aside.copy.empty()) {
        m_damagedCopy = aside.copy;
        logLine(what, ": set aside as ", aside.copy);
        if (contents.bytes) {
            flush();
        }
        return;
    }
    m_saving = false;
    m_damagedCopy = m_path;
    cannotSave(m_path, what + ", and cannot be set aside as " + copyName(m_path, 1) + " (" + aside.reason +
                           "): running on what could be read, which will not be saved; to save again, " +
                           cure(aside.error, folderOf(m_path)));
}

const std::string& Settings::keepCopy() {
    if (m_damaged || m_path.empty() || !m_saving) {
        return m_damagedCopy;
    }
    m_damaged = true;
    const SetAside aside = setAside(m_path, true);
    m_damagedCopy = aside.copy;
    if (aside.copy.empty()) {
        logLine("cannot keep a copy of ", m_path, " as ", copyName(m_path, 1), " (", aside.reason, "); to keep one, ",
                cure(aside.error, folderOf(m_path)));
    } else {
        logLine("kept ", m_path, " as ", aside.copy);
    }
    return m_damagedCopy;
}

int Settings::getInteger(const std::string& key, int fallback) const {
    const std::string text = getString(key);
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    m_usedSinceOpen.insert(key);
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : found->second;
}

void Settings::setInteger(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void Settings::setString(const std::string& key, std::string value) {
    if (const auto [place, added] = m_values.insert_or_assign(key, std::move(value)); added) {
        m_order.push_back(key);
    }
    m_usedSinceOpen.insert(key);
}

std::size_t Settings::leaveOut(std::size_t budget) {
    std::size_t size = fileSize(m_values);
    std::size_t leftOut = 0;
    for (auto key = m_order.rbegin(); key != m_order.rend() && size > budget; ++key) {
        if (m_usedSinceOpen.contains(*key)) {
            continue;
        }
        const auto found = m_values.find(*key);
        size -= lineSize(found->first, found->second);
        m_values.erase(found);
        ++leftOut;
    }
    std::erase_if(m_order, [this](const std::string& key) { return !m_values.contains(key); });
    return leftOut;
}

bool Settings::flush() {
    if (m_path.empty()) {
        return true;
    }
    if (!m_saving) {
        return false;
    }
    std::string bytes = fileBytes(m_values, m_order);
    std::size_t used = kClosingLine.size() + 1;
    for (const auto& [key, value] : m_values) {
        used += m_usedSinceOpen.contains(key) ? lineSize(key, value) : 0;
    }
    if (bytes.size() > kLargestFile && used <= kLargestFile) {
        // Values of the file that nobody has asked for or set since it was opened give way; the file as it was keeps
        // them.
        if (!m_damaged) {
            keepCopy();
        }
        if (m_damagedCopy.empty()) {
            return false;  // without a copy they would be lost; the console said why there is none
        }
        logLine(m_path, " would be larger than ", kLargestFile >> 20,
                " MB, which the game would not read back: the last ", count(leaveOut(kLargestKept)),
                " read from it are left out to leave room for new ones (", m_damagedCopy, " keeps them)");
        bytes = fileBytes(m_values, m_order);
    }
    if (bytes.size() > kLargestFile) {
        cannotSave(m_path, "cannot write " + m_path + ": the values set in it would take more than " +
                               std::to_string(kLargestFile >> 20) + " MB, which the game would not read back");
        return false;
    }
    const int error = replaceFile(m_path, bytes);
    if (error != 0) {
        cannotSave(m_path, "cannot write " + m_path + " (" + std::strerror(error) +
                               "): progress on this machine cannot be saved until you " +
                               cure(error, folderOf(m_path)) + ", or choose another folder for the game's files");
    }
    return error == 0;
}

Settings& settings() {
    return lasting<Settings>();
}

}  // namespace tavik
