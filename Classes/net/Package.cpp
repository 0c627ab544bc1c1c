/*
 * Encodes and decodes message fields in a buffer through one cursor. Writes go through append and
 * reads through take or text, and they all meet in advance, which checks the bounds and moves the
 * cursor. Writing stops at the buffer's end, reading at m_filled. A failed check sets m_overrun,
 * which blocks later fields until rewind clears it.
 */
#include "net/Package.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace tavik {

CPackage::CPackage(std::uint16_t capacity) : m_buffer(capacity) {}

CPackage CPackage::received(std::span<const std::uint8_t> bytes) {
    // Sizes are kept in 16 bits, so 70000 bytes are cut to 65535.
    const auto count = std::min<std::size_t>(bytes.size(), std::numeric_limits<std::uint16_t>::max());
    CPackage package(static_cast<std::uint16_t>(count));
    std::ranges::copy(bytes.first(count), package.m_buffer.begin());
    package.setReceived(count);
    return package;
}

void CPackage::ready() {
    m_id = 0;
    std::ranges::fill(m_buffer, std::uint8_t{0});
    setReceived(0);
}

void CPackage::setReceived(std::size_t count) {
    m_filled = static_cast<std::uint16_t>(std::min(count, m_buffer.size()));
    rewind();
}

CPackage& CPackage::rewind() {
    m_cursor = 0;
    m_overrun = false;
    return *this;
}

CPackage& CPackage::f32(float value) {
    return u32(std::bit_cast<std::uint32_t>(value));
}

float CPackage::f32() {
    return std::bit_cast<float>(u32());
}

CPackage& CPackage::text(std::string_view value, std::size_t width) {
    const auto field = append(width);
    // Without a NUL, find returns npos and the field's width decides. A text that fills the field
    // has no terminator.
    const auto kept = value.substr(0, std::min(value.find('\0'), field.size()));
    std::ranges::fill(field, std::uint8_t{0});
    std::ranges::copy(kept, field.begin());
    return *this;
}

std::string CPackage::text(std::size_t width) {
    const auto field = advance(width, m_filled);
    return {field.begin(), std::ranges::find(field, 0)};
}

std::span<std::uint8_t> CPackage::advance(std::size_t width, std::size_t limit) {
    // The cursor stays within the limit, so the subtraction does not wrap, whereas cursor plus
    // width could for a huge width.
    m_overrun = m_overrun || width > limit - m_cursor;
    if (m_overrun) {
        return {};
    }
    const auto field = std::span(m_buffer).subspan(m_cursor, width);
    m_cursor = static_cast<std::uint16_t>(m_cursor + width);
    return field;
}

std::span<std::uint8_t> CPackage::append(std::size_t width) {
    const auto field = advance(width, m_buffer.size());
    // Overwriting after rewind must not shorten what is already there.
    m_filled = std::max(m_filled, m_cursor);
    return field;
}

CPackage& CPackage::put(std::uint32_t value, std::size_t width) {
    for (auto& byte : append(width)) {
        // For 0x1234 and width 2 the shifts are 8 and 0, which writes 12 and then 34. The range is
        // fixed before the loop, so lowering width does not shorten it.
        byte = static_cast<std::uint8_t>(value >> (8 * --width));
    }
    return *this;
}

std::uint32_t CPackage::take(std::size_t width) {
    std::uint32_t value = 0;
    for (const auto byte : advance(width, m_filled)) {
        value = value << 8 | byte;
    }
    return value;
}

}  // namespace tavik
