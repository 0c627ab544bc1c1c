/*
 * Reads a colour word, first as a name from a fixed table and then as hex digits. A word that is
 * neither gives nullopt and no error, so callers can try other meanings.
 */
#include "painter/Colour.h"

#include <charconv>
#include <map>

namespace tavik::painter {

std::optional<Colour> parseColour(std::string_view word) {
    static const std::map<std::string_view, Colour> kNames{
        {"red", kRed},           {"green", kGreen}, {"jade", kJade},     {"blue", kBlue},
        {"purple", kPurple},     {"gold", kGold},   {"orange", kOrange}, {"yellow", rgb(0xffe45c)},
        {"pink", rgb(0xf58ab4)}, {"cyan", kCyan},   {"brown", kBrown},   {"silver", kSilver},
        {"grey", rgb(0x85838a)}, {"white", kWhite}, {"cream", kCream},   {"black", kBlack},
        {"lacquer", kLacquer}};
    if (const auto named = kNames.find(word); named != kNames.end()) {
        return named->second;
    }
    // sizeof counts the closing zero, which here makes up for the #: 9 and 7 characters.
    const bool hasAlpha = word.size() == sizeof "rrggbbaa";
    if (!word.starts_with('#') || (word.size() != sizeof "rrggbb" && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t hex = 0;
    if (std::from_chars(word.begin() + 1, word.end(), hex, 16).ptr != word.end()) {
        return std::nullopt;
    }
    // #ff000080 gives 0xff0000 at an opacity of 128 / 255, about 0.5.
    return hasAlpha ? rgb(hex >> 8).faded((hex & 0xff) / 255.0) : rgb(hex);
}

}  // namespace tavik::painter
