/*
 * Defines colours as four doubles, the operations that derive one from another, and the palette.
 * Everything but parseColour is constexpr, and each operation returns a new colour and leaves its
 * own unchanged.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavik::painter {

// Channels run from 0 to 1 and are not multiplied by the opacity, so faded only has to touch a.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // A share of 0 gives this colour and 1 the other; shares outside that range are not clamped.
    // lighter and darker pass their own a, so they keep the opacity.
    constexpr Colour mix(Colour other, double share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
    /// Lights lean to warm white and shades to plum, which keeps the whole pack in one key.
    constexpr Colour lighter(double share) const { return mix({1, 0.99, 0.94, a}, share); }
    constexpr Colour darker(double share) const { return mix({0.07, 0.03, 0.08, a}, share); }
    constexpr Colour faded(double opacity) const { return {r, g, b, a * opacity}; }
};

// Bits above the lowest 24 are ignored and the result is opaque, so rrggbbaa must be shifted down
// by 8 first.
constexpr Colour rgb(std::uint32_t hex) {
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

inline constexpr Colour kRed = rgb(0xcc4034);
inline constexpr Colour kGreen = rgb(0x4cb45e);
inline constexpr Colour kJade = rgb(0x2f9e7e);
inline constexpr Colour kBlue = rgb(0x3f8ce2);
inline constexpr Colour kPurple = rgb(0xa35ae0);
inline constexpr Colour kGold = rgb(0xf0b93c);
inline constexpr Colour kOrange = rgb(0xf5822a);
inline constexpr Colour kCyan = rgb(0x58d4ee);
inline constexpr Colour kBrown = rgb(0x6d4234);
inline constexpr Colour kSilver = rgb(0xc9ced6);
inline constexpr Colour kWhite = rgb(0xffffff);
inline constexpr Colour kCream = rgb(0xfff2d4);
inline constexpr Colour kBlack = rgb(0x000000);
inline constexpr Colour kLacquer = rgb(0x4a262c);
inline constexpr Colour kInk = rgb(0x24121a);
inline constexpr Colour kRim = rgb(0xe2b65c);
inline constexpr Colour kPaper = rgb(0xf2e0b6);

/// A colour's name, #rrggbb or #rrggbbaa.
std::optional<Colour> parseColour(std::string_view word);

}  // namespace tavik::painter
