#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Xml.h"

namespace tavik {

// Numbers as the table files write them: leading digits count, and a text with none is 0.
int wholeNumber(std::string_view digits);
float realNumber(std::string_view digits);

// One attribute value. A missing attribute is the empty text, hence 0.
class XmlValue {
public:
    explicit XmlValue(std::string_view value = {}) : m_value(value) {}

    std::string text() const { return std::string(m_value); }
    int whole() const { return wholeNumber(m_value); }
    float real() const { return realNumber(m_value); }
    float wholeAsReal() const { return static_cast<float>(whole()); }
    // The narrow forms keep the low bits.
    std::uint16_t u16() const { return static_cast<std::uint16_t>(whole()); }
    std::uint8_t u8() const { return static_cast<std::uint8_t>(whole()); }

private:
    std::string_view m_value;
};

// An element as a table sees it. It borrows its texts, so it is good only during the call it is passed to.
class XmlRow {
public:
    XmlRow(std::string_view name, const XmlAttributes& attributes) : m_name(name), m_attributes(attributes) {}

    std::string_view name() const { return m_name; }
    const XmlAttributes& attributes() const { return m_attributes; }
    int size() const { return static_cast<int>(m_attributes.size()); }
    bool firstAttributeIs(std::string_view name) const { return size() > 0 && m_attributes.front().name == name; }

    // By position, counting from 1, whatever the attribute is called.
    XmlValue at(int position) const;
    XmlValue last() const { return at(size()); }
    XmlValue named(std::string_view name) const;

private:
    std::string_view m_name;
    const XmlAttributes& m_attributes;
};

}  // namespace tavik
