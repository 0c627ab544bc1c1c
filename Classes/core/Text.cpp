/*
 * Looks up player-facing text and fills in its placeholders. checkedFormat() walks through the
 * pattern; at a percent sign readConversion() cuts out one conversion, and convert() lets fmt
 * print it only if its letter suits the type of the next argument. What does not fit is copied as
 * plain text, so a faulty pattern shows on screen as it was written.
 */
#include "core/Text.h"

#include <fmt/printf.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "core/Utf8String.h"

namespace tavik {
namespace {

constexpr std::size_t kLongestResult = 1023;
constexpr std::size_t kMostDigits = 3;
constexpr std::string_view kDigits = "0123456789";

struct Conversion {
    std::string pattern;  // without its size letters, since the argument knows its own size
    std::size_t length;   // as it was written
};

// Reads the conversion that `rest` starts with. The blank is not a flag here: "50% damage" is prose.
std::optional<Conversion> readConversion(std::string_view rest) {
    // Starts behind the percent sign. "%5.2lf" gives the pattern "%5.2f" and the length 6.
    std::size_t at = 1;
    const auto skip = [&](std::string_view characters, std::size_t most) {
        at = std::min({rest.find_first_not_of(characters, at), at + most, rest.size()});
    };
    skip("-+#0", 4);
    // At most three digits are read, which keeps a width below 1000. In "%1234d" the 4 is then
    // taken for the letter and suits no argument, so the text is printed as it stands.
    skip(kDigits, kMostDigits);
    if (rest.substr(at).starts_with('.')) {
        ++at;
        skip(kDigits, kMostDigits);
    }
    const std::string head(rest.substr(0, at));
    skip("hlz", 2);
    if (at == rest.size()) {
        return std::nullopt;
    }
    return Conversion{head + rest[at], at + 1};
}

// A whole number may also be printed as a real, so 3 under "%.1f" gives 3.0, but a real under "%d"
// and a number under "%s" are refused.
std::optional<std::string> convert(const std::string& pattern, const FormatArgument& argument) {
    const auto isOneOf = [&](std::string_view letters) { return letters.find(pattern.back()) != letters.npos; };
    const auto* whole = std::get_if<std::int64_t>(&argument.value);
    const auto* real = std::get_if<double>(&argument.value);
    const auto* characters = std::get_if<std::string_view>(&argument.value);
    try {
        if (whole && isOneOf("diuxXoc")) {
            return fmt::sprintf(pattern, *whole);
        }
        if ((whole || real) && isOneOf("feg")) {
            return fmt::sprintf(pattern, real ? *real : static_cast<double>(*whole));
        }
        if (characters && isOneOf("s")) {
            return fmt::sprintf(pattern, *characters);
        }
    } catch (const fmt::format_error&) {
        // A flag that the letter does not take, such as "%+s".
    }
    return std::nullopt;
}

}  // namespace

std::string text(std::string_view key) {
    return CUtf8String::Get()->Find(key);
}

std::string checkedFormat(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    auto next = arguments.begin();
    while (!pattern.empty() && result.size() < kLongestResult) {
        if (pattern.front() == '%' && next != arguments.end()) {
            const auto conversion = readConversion(pattern);
            if (const auto converted = conversion ? convert(conversion->pattern, *next) : std::nullopt) {
                result += *converted;
                pattern.remove_prefix(conversion->length);
                ++next;
                continue;
            }
        }
        // Reached by plain text, by "%%", which yields one sign, and by a refused conversion, of
        // which only the percent sign is copied here. The argument then stays for the next
        // conversion.
        result += pattern.front();
        pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
    }
    result.resize(std::min(result.size(), kLongestResult));
    return result;
}

std::string withLineBreaks(std::string_view marked) {
    constexpr std::string_view kMark = "%s";
    std::string result;
    for (std::size_t mark = marked.find(kMark); mark != marked.npos; mark = marked.find(kMark)) {
        result.append(marked.substr(0, mark)) += '\n';
        marked.remove_prefix(mark + kMark.size());
    }
    return result.append(marked);
}

std::string withLineBreaks(std::string_view marked, int most) {
    // A negative count would become a huge size in the cast, so it is raised to 0 first.
    const std::vector<FormatArgument> breaks(static_cast<std::size_t>(std::max(most, 0)), FormatArgument("\n"));
    return checkedFormat(marked, breaks);
}

}  // namespace tavik
