/*
 * Filters text one character at a time, keeping the well-formed ones and dropping the rest.
 */
#include "server/frame/Text.h"

#include <array>
#include <bit>

namespace tavik::server {
namespace {

// The length of the character that the text starts with; 0 when it is malformed.
std::size_t characterLength(std::string_view text) {
    // Indexed by length, to reject overlong forms: C0 AF decodes to 0x2F, which is below the 0x80
    // that two bytes require.
    constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return 1;
    }
    if (length == 1 || length > 4 || length > text.size()) {
        return 0;
    }
    // Keeps the payload bits of the lead byte. For C3 A9 that is 3, and the loop makes it 0xE9.
    char32_t code = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return 0;
        }
        code = code << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= kLeastOfLength[length] && code <= 0x10FFFF && !surrogate ? length : 0;
}

}  // namespace

std::string validUtf8(std::string_view text) {
    std::string valid;
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        valid += text.substr(0, length);
        // After a malformed start only one byte is skipped, so a good character right behind it
        // survives.
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return valid;
}

}  // namespace tavik::server
