#pragma once

#include <string>
#include <string_view>

#include "engine/Node.h"

namespace tavik {

// The node's rectangle, taken as centred on its position and unscaled.
inline Rect getRect(const Node& node) {
    return {node.getPosition() - node.getContentSize().centre(), node.getContentSize()};
}

// Neither conversion exists on this platform, whose console is UTF-8.
inline std::string WstringToString(std::wstring_view /*wide*/) {
    return "NULL";
}
inline std::string UTF8ToGB(std::string_view /*utf8*/) {
    return "NULL";
}

}  // namespace tavik
