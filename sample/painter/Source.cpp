/*
 * Reads content fragments from disk, writes finished files, and turns short texts into numbers,
 * lists or escaped XML. Bad content raises ContentError, while a file that cannot be opened or
 * written raises a plain runtime_error, so a caller can tell the two apart. Duplicate definitions
 * are collected as they are added and thrown together only once refuseDuplicates is called, so
 * that call belongs after the last add.
 */
#include "painter/Source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

namespace tavik::painter {

namespace fs = std::filesystem;

void Definitions::add(const std::string& what, const std::string& place) {
    // An existing entry is left alone, so a third definition is also reported against the first
    // place.
    const auto [first, isNew] = m_places.emplace(what, place);
    if (!isNew) {
        m_duplicates.push_back(fmt::format("{}: {} is already defined at {}", place, what, first->second));
    }
}

void Definitions::refuseDuplicates() const {
    refuse(m_duplicates);
}

void refuse(const std::vector<std::string>& problems) {
    if (!problems.empty()) {
        throw ContentError(fmt::format("{}", fmt::join(problems, "\n")));
    }
}

std::vector<Source> readSources(const fs::path& folder, std::string_view extension) {
    std::vector<Source> sources;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (file.is_regular_file() && file.path().extension() == extension) {
            sources.push_back({file.path().lexically_relative(folder).string(), readFile(file.path())});
        }
    }
    // Directories are walked in no particular order; sorting makes the result the same on every
    // machine.
    std::ranges::sort(sources, {}, &Source::name);
    return sources;
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    // A bare file name has an empty parent path, and absolute gives it a real one.
    fs::create_directories(fs::absolute(path).parent_path());
    // The draft lies beside its target, so the rename stays on one file system, and the random
    // suffix keeps two writers apart.
    const fs::path draft = fmt::format("{}.{:x}.tmp", path.string(), std::random_device{}());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so the check below also catches a disk that fills up at the
    // very end.
    file.close();
    if (!file) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(draft, path);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> items;
    // Empty items are kept: "a,,b" gives three items, and an empty text gives one empty item.
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        items.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    items.emplace_back(text);
    return items;
}

double toNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so "12px" is refused, and so are "inf" and "nan", which
    // from_chars accepts.
    if (error != std::errc{} || end != text.end() || !std::isfinite(number)) {
        throw ContentError(fmt::format("'{}' is not a number", text));
    }
    return number;
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\n': escaped += "&#10;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace tavik::painter
