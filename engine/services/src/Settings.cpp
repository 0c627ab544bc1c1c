#include "engine/Settings.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include "PlainFile.h"
#include "engine/Lasting.h"
#include "engine/Log.h"

namespace tavik {
namespace {

// The file is one "key=value" line for each entry. The closing line tells a whole file from one cut short.
constexpr std::string_view kClosingLine = "end";
constexpr int kHex = 16;
// Far more than any store holds; a larger file is not one of ours.
constexpr std::size_t kLargestFile = std::size_t{4} << 20;

using Values = std::map<std::string, std::string>;

// The files that were found spoilt and could not be set aside.
struct Unsaved {
    std::mutex mutex;
    std::set<std::string> paths;
};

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

std::optional<Values> parse(std::istream& file) {
    Values values;
    for (std::string line; std::getline(file, line);) {
        if (line == kClosingLine) {
            return values;
        }
        const auto equals = line.find('=');
        if (equals == line.npos) {
            break;
        }
        values[unescape(line.substr(0, equals))] = unescape(line.substr(equals + 1));
    }
    return {};
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    std::string temporary = path + ".XXXXXX";
    const int file = mkstemp(temporary.data());  // readable by its owner only
    if (file < 0) {
        return false;
    }
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
    if (close(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    std::remove(temporary.c_str());
    return false;
}

}  // namespace

void Settings::open(std::string path) {
    m_path = std::move(path);
    m_values.clear();
    m_saving = true;
    const PlainFile contents = readPlainFile(m_path, kLargestFile);
    std::string why = contents.refusal;
    if (contents.bytes) {
        std::istringstream lines(*contents.bytes);
        if (auto values = parse(lines)) {
            m_values = std::move(*values);
            return;
        }
        why = {};
    } else if (why.empty()) {
        return;
    }
    const std::string what = why.empty() ? "damaged file " + m_path : "settings file " + m_path + ' ' + why;
    const std::string aside = m_path + ".damaged";
    if (std::rename(m_path.c_str(), aside.c_str()) == 0) {
        logLine(what, ": set aside as ", aside);
        return;
    }
    const std::string reason = std::strerror(errno);
    m_saving = false;
    // Several stores may open one file: the game is told once what it will not save.
    auto& unsaved = lasting<Unsaved>();
    const std::lock_guard lock(unsaved.mutex);
    if (unsaved.paths.insert(m_path).second) {
        logLine(what, ", and cannot be set aside as ", aside, " (", reason,
                "): running on defaults, which will not be saved");
    }
}

int Settings::getInteger(const std::string& key, int fallback) const {
    const std::string text = getString(key);
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : found->second;
}

void Settings::setInteger(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void Settings::setString(const std::string& key, std::string value) {
    m_values[key] = std::move(value);
}

bool Settings::flush() {
    if (m_path.empty()) {
        return true;
    }
    if (!m_saving) {
        return false;
    }
    std::string bytes;
    for (const auto& [key, value] : m_values) {
        bytes += escape(key) + '=' + escape(value) + '\n';
    }
    bytes.append(kClosingLine) += '\n';
    const bool saved = replaceFile(m_path, bytes);
    if (!saved) {
        logLine("cannot write ", m_path);
    }
    return saved;
}

Settings& settings() {
    return lasting<Settings>();
}

}  // namespace tavik
