#pragma once

#include <fmt/format.h>

#include <string>

#include "painter/Source.h"

namespace tavik::painter {

/// One key of a property list's dictionary; `value` is XML.
inline std::string plistEntry(std::string_view key, std::string_view type, std::string_view value) {
    return fmt::format("<key>{0}</key><{1}>{2}</{1}>\n", escapeXml(key), type, value);
}

inline std::string plistDocument(std::string_view entries) {
    return fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n{}</dict>\n</plist>\n", entries);
}

}  // namespace tavik::painter
