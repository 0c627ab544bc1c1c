#pragma once

#include <climits>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Xml.h"

namespace tavik {

// Numbers as the table files write them: leading digits count, and a text with none is 0, as is a whole number
// that does not fit an int.
int wholeNumber(std::string_view digits);
float realNumber(std::string_view digits);

// One attribute value. A missing attribute is the empty text, hence 0. A whole number is read as atoi reads it; one
// that does not fit an int is refused, with a line that names the file, the attribute and the value, and reads as 0.
// Into a narrower field it keeps its low bits, with a line that names it.
class XmlValue {
public:
    explicit XmlValue(std::string_view value = {}, std::string_view attribute = {}, std::string_view file = {})
        : m_value(value), m_attribute(attribute), m_file(file) {}

    std::string text() const { return std::string(m_value); }
    int whole() const { return as<int>(); }
    float real() const;
    float wholeAsReal() const { return static_cast<float>(whole()); }
    std::uint16_t u16() const { return as<std::uint16_t>(); }
    std::uint8_t u8() const { return as<std::uint8_t>(); }

    template <std::integral Field>
    requires(sizeof(Field) <= sizeof(int)) Field as()
    const { return key<Field>().value_or(Field{}); }

    // A record's key, as as() reads it, or nothing when the number is refused: such a row is no row of key 0.
    template <std::integral Field>
    requires(sizeof(Field) <= sizeof(int)) std::optional<Field> key()
    const {
        const std::optional<int> number = fittingWhole();
        if (!number) {
            return std::nullopt;
        }
        const auto kept = static_cast<Field>(*number);
        if (kept != *number) {
            keepLowBits(static_cast<long long>(kept), sizeof(Field) * CHAR_BIT);
        }
        return kept;
    }

    // A field that takes no other reading, such as a port: all of the text must be a decimal number from `lowest`
    // to `highest`, else it is refused, with a line that asks for one such as `example`, and reads as nothing. A
    // missing attribute is 0 without a word.
    std::optional<std::int64_t> exactly(std::int64_t lowest, std::int64_t highest, std::string_view example) const;

private:
    // The number, or nothing after the refusal's line when it does not fit an int.
    std::optional<int> fittingWhole() const;
    void keepLowBits(long long kept, std::size_t bits) const;
    void refuse(std::string_view range) const;
    void name(const std::string& what) const;

    std::string_view m_value;
    std::string_view m_attribute;
    std::string_view m_file;
};

// Reads a value into a field as the field's type asks: text, a real number, or a whole number kept in the field.
template <typename Field>
void readInto(const XmlValue& value, Field& field) {
    if constexpr (std::same_as<Field, std::string>) {
        field = value.text();
    } else if constexpr (std::floating_point<Field>) {
        field = value.real();
    } else {
        field = value.as<Field>();
    }
}

// An element as a table sees it. It borrows its texts, so it is good only during the call it is passed to.
class XmlRow {
public:
    // `file` names the source in the lines that refuse a value.
    XmlRow(std::string_view name, const XmlAttributes& attributes, std::string_view file = {})
        : m_name(name), m_attributes(attributes), m_file(file) {}

    std::string_view name() const { return m_name; }
    const XmlAttributes& attributes() const { return m_attributes; }
    int size() const { return static_cast<int>(m_attributes.size()); }
    bool firstAttributeIs(std::string_view name) const { return size() > 0 && m_attributes.front().name == name; }

    // By position, counting from 1, whatever the attribute is called.
    XmlValue at(int position) const;
    XmlValue last() const { return at(size()); }
    XmlValue named(std::string_view name) const;
    // One of this row's attributes, as a value.
    XmlValue valueOf(const XmlAttribute& attribute) const { return XmlValue(attribute.value, attribute.name, m_file); }

private:
    std::string_view m_name;
    const XmlAttributes& m_attributes;
    std::string_view m_file;
};

}  // namespace tavik
