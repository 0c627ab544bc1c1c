#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tavik {

// The player-facing text stored under `key`, or "null" when there is none.
std::string text(std::string_view key);

// One argument of the checked formatter: a whole number, a real or a borrowed text.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    template <typename Enum>
    requires std::is_enum_v<Enum> FormatArgument(Enum code) : value(static_cast<std::int64_t>(code)) {}
    FormatArgument(const char* characters) : value(std::string_view(characters ? characters : "")) {}
    FormatArgument(std::string_view characters) : value(characters) {}
    FormatArgument(const std::string& characters) : value(std::string_view(characters)) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

// printf that is safe with a pattern read from a file. A conversion that is unknown, has no argument left or
// does not suit the next argument is printed as it stands; spare arguments are ignored. At most 1023 bytes.
std::string checkedFormat(std::string_view pattern, std::span<const FormatArgument> arguments);
inline std::string checkedFormat(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    return checkedFormat(pattern, std::span(arguments.begin(), arguments.size()));
}

template <typename... Arguments>
std::string strFormat(std::string_view pattern, const Arguments&... arguments) {
    return checkedFormat(pattern, {FormatArgument(arguments)...});
}

// format(key, arguments...) fills in the text stored under `key`. It is an object so that a std::string
// argument cannot draw std::format into the call.
inline constexpr struct KeyedFormat {
    template <typename... Arguments>
    std::string operator()(std::string_view key, const Arguments&... arguments) const {
        return strFormat(text(key), arguments...);
    }
} format;

// Texts that write a line break as "%s". The string table's texts that are formats with line-break arguments
// (talents, introductions, the comic, team dungeons) go through the checked formatter instead.

// Every "%s" becomes a line break; nothing else is read, so "%%" stays as it is.
std::string withLineBreaks(std::string_view marked);
// As a format with `most` line-break arguments, read by the checked formatter: the first `most` marks become line
// breaks, a further one stays as it is, and "%%" becomes "%". At most 1023 bytes.
std::string withLineBreaks(std::string_view marked, int most);

}  // namespace tavik
