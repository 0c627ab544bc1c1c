#include "tables/XmlRow.h"

#include <algorithm>
#include <charconv>

namespace tavik {

namespace {

// from_chars ignores the locale, but unlike atoi and strtod it takes neither white space nor a plus sign.
template <typename Number>
Number leadingNumber(std::string_view digits) {
    digits.remove_prefix(std::min(digits.find_first_not_of(" \t\n\v\f\r"), digits.size()));
    if (digits.starts_with('+') && !digits.starts_with("+-")) {
        digits.remove_prefix(1);
    }
    Number number{};
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

}  // namespace

int wholeNumber(std::string_view digits) {
    return static_cast<int>(leadingNumber<std::int64_t>(digits));
}

float realNumber(std::string_view digits) {
    return static_cast<float>(leadingNumber<double>(digits));
}

XmlValue XmlRow::at(int position) const {
    if (position < 1 || position > size()) {
        return XmlValue();
    }
    return XmlValue(m_attributes[static_cast<std::size_t>(position - 1)].value);
}

XmlValue XmlRow::named(std::string_view name) const {
    const auto found = std::ranges::find(m_attributes, name, &XmlAttribute::name);
    return found == m_attributes.end() ? XmlValue() : XmlValue(found->value);
}

}  // namespace tavik
