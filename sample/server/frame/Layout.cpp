#include "server/frame/Layout.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tavik::server {
namespace {

std::size_t widthOf(const std::string& field) {
    if (field == "u8" || field == "u16" || field == "u32" || field == "i32") {
        return std::stoul(field.substr(1)) / 8;
    }
    if (field.starts_with('s')) {
        return std::stoul(field.substr(1));
    }
    throw std::invalid_argument("a request's layout has the unknown field '" + field + "'");
}

}  // namespace

Layout::Layout(std::string_view text) {
    std::istringstream words{std::string(text)};
    bool inList = false;
    for (std::string word; words >> word;) {
        const bool opens = word.starts_with('[');
        const bool closes = word.ends_with(']');
        const std::size_t width = widthOf(word.substr(opens ? 1 : 0, word.size() - opens - closes));
        if (inList ? opens : closes && !opens) {
            throw std::invalid_argument("misplaced bracket in the layout " + std::string(text));
        }
        if (inList) {
            m_items.back().restOfElement += width;
        } else {
            m_items.push_back({width, opens});
        }
        inList = (inList || opens) && !closes;
    }
}

std::optional<std::size_t> Layout::measure(std::span<const std::uint8_t> bytes) const {
    std::size_t size = 0;
    for (const Item& item : m_items) {
        for (bool more = true; more;) {
            if (size + item.width > bytes.size()) {
                return std::nullopt;
            }
            const auto field = bytes.subspan(size, item.width);
            more = item.list && std::any_of(field.begin(), field.end(), [](std::uint8_t byte) { return byte != 0; });
            size += item.width + (more ? item.restOfElement : 0);
        }
    }
    return size;
}

}  // namespace tavik::server
