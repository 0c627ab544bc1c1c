/*
 * Turns attribute texts into numbers and finds attributes for the tables. XmlRow picks an
 * attribute by position or name and wraps it as an XmlValue, whose readers parse it through
 * leadingNumber() or, for exactly(), under stricter rules. A number out of range is refused and
 * yields 0 or nothing. Refusals and narrowed values pass through name(), which logs each
 * combination of file, attribute and value once, using a record shared under a mutex.
 */
#include "tables/XmlRow.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <set>
#include <tuple>

#include "engine/Lasting.h"
#include "engine/Log.h"

namespace tavik {

namespace {

template <typename Number>
struct Leading {
    Number number{};
    bool tooLarge = false;
};

// from_chars ignores the locale, but unlike atoi it takes neither white space nor a plus sign.
template <typename Number>
Leading<Number> leadingNumber(std::string_view digits) {
    // For blank text the search returns npos, which min() cuts to the size, since removing more
    // than the view holds is undefined.
    digits.remove_prefix(std::min(digits.find_first_not_of(" \t\n\v\f\r"), digits.size()));
    // "+5" reads as 5, but "+-5" keeps its plus, fails to parse and gives 0, as with atoi.
    if (digits.starts_with('+') && !digits.starts_with("+-")) {
        digits.remove_prefix(1);
    }
    Leading<Number> leading;
    // When no digits are found, from_chars leaves the number at its initial 0 and reports another
    // error, so such text is not too large.
    leading.tooLarge = std::from_chars(digits.data(), digits.data() + digits.size(), leading.number).ec ==
                       std::errc::result_out_of_range;
    return leading;
}

// strtod in the C locale, whatever the process's: hexadecimal, "inf" and "nan" as it reads them.
template <>
Leading<double> leadingNumber(std::string_view digits) {
    static const locale_t kC = newlocale(LC_ALL_MASK, "C", nullptr);
    // strtod_l needs a terminating null, which a string_view does not promise.
    const std::string text(digits);
    // Cleared first because strtod_l sets errno on failure but does not reset it on success.
    errno = 0;
    Leading<double> leading;
    leading.number = strtod_l(text.c_str(), nullptr, kC);
    // ERANGE may also mean underflow; only an infinite result counts as too large.
    leading.tooLarge = errno == ERANGE && std::isinf(leading.number);
    return leading;
}

// Each refused value is named once, however often its file is read.
struct Refusals {
    std::mutex mutex;
    std::set<std::tuple<std::string, std::string, std::string>> named;
};

}  // namespace

// Logs nothing, unlike XmlValue::whole(). "12abc" gives 12 and "3000000000" gives 0.
int wholeNumber(std::string_view digits) {
    const auto [number, tooLarge] = leadingNumber<std::int64_t>(digits);
    const bool fits =
        !tooLarge && number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(number) : 0;
}

float realNumber(std::string_view digits) {
    return static_cast<float>(leadingNumber<double>(digits).number);
}

std::optional<int> XmlValue::fittingWhole() const {
    // Parsed in 64 bits so that a value just beyond int can be compared with the limits.
    const auto [number, tooLarge] = leadingNumber<std::int64_t>(m_value);
    if (tooLarge || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        refuse("a whole number from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
               std::to_string(std::numeric_limits<int>::max()));
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<std::int64_t> XmlValue::exactly(std::int64_t lowest, std::int64_t highest,
                                              std::string_view example) const {
    // The attribute's name decides what is missing, so a present but empty value is refused below.
    if (m_attribute.empty()) {
        return 0;
    }
    // Spaces around the number are passed over, as atoi passes them over; anything else refuses it.
    std::string_view digits = m_value;
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!digits.empty() && space(digits.front())) {
        digits.remove_prefix(1);
    }
    while (!digits.empty() && space(digits.back())) {
        digits.remove_suffix(1);
    }
    std::int64_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // The parse must reach the end: "80x" is refused, and so is "+80", since from_chars takes no
    // plus sign.
    if (digits.empty() || error != std::errc() || stop != end || number < lowest || number > highest) {
        refuse("a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest) +
               ": write one such as " + std::string(m_attribute) + "=\"" + std::string(example) + "\"");
        return std::nullopt;
    }
    return number;
}

float XmlValue::real() const {
    const auto [number, tooLarge] = leadingNumber<double>(m_value);
    // "1e39" fits a double but not a float, so it is refused before the cast.
    if (tooLarge || !std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        refuse("a real number of at most " + std::to_string(std::numeric_limits<float>::max()));
        return 0;
    }
    return static_cast<float>(number);
}

// For example, 300 read into an 8-bit field is kept as 44.
void XmlValue::keepLowBits(long long kept, std::size_t bits) const {
    name("does not fit its field, and is kept as " + std::to_string(kept) + ", its low " + std::to_string(bits) +
         " bits");
}

void XmlValue::refuse(std::string_view range) const {
    name("is refused, since it is not " + std::string(range));
}

void XmlValue::name(const std::string& what) const {
    auto& refusals = lasting<Refusals>();
    const std::lock_guard lock(refusals.mutex);
    // Insertion succeeds only for a new combination, so repeats stay silent.
    if (refusals.named.emplace(m_file, m_attribute, m_value).second) {
        logLine(m_file.empty() ? "a table" : m_file, ": ", m_attribute.empty() ? "a value" : m_attribute, "=\"",
                m_value, "\" ", what);
    }
}

XmlValue XmlRow::at(int position) const {
    // Lets last() work on a row without attributes: it asks for position 0 and gets the empty
    // value.
    if (position < 1 || position > size()) {
        return XmlValue();
    }
    return valueOf(m_attributes[static_cast<std::size_t>(position - 1)]);
}

XmlValue XmlRow::named(std::string_view name) const {
    // If a name occurs twice, the first one counts.
    const auto found = std::ranges::find(m_attributes, name, &XmlAttribute::name);
    return found == m_attributes.end() ? XmlValue() : valueOf(*found);
}

}  // namespace tavik
