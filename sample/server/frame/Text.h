#pragma once

#include <string>
#include <string_view>

namespace tavik::server {

// The text without the bytes that are not well-formed UTF-8, such as a character cut by the end of its field.
std::string validUtf8(std::string_view text);

}  // namespace tavik::server
