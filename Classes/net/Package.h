#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tavik {

// A whole number or a named code; it is cut to the width of the field it is written to.
template <class T>
concept WireInteger = std::is_integral_v<T> || std::is_enum_v<T>;

// Widths of the protocol's usual text fields.
inline constexpr std::size_t kIconWidth = 12;
inline constexpr std::size_t kNameWidth = 20;
inline constexpr std::size_t kTitleWidth = 30;
inline constexpr std::size_t kDigestWidth = 33;
inline constexpr std::size_t kLongTextWidth = 128;

// One network message: big-endian integers and zero-padded texts behind one cursor.
//
//   out.u16(key).text(name, kNameWidth).u8(0);
//   for (const auto key : in.untilZero<std::uint16_t>()) { names[key] = in.text(kNameWidth); }
//
// A field that does not fit is dropped, and one that was not received reads as 0 or as an empty text.
// So does every field after it.
class CPackage {
public:
    static constexpr std::uint16_t kRequestCapacity = 256;
    static constexpr std::uint16_t kReplyCapacity = 2048;

    explicit CPackage(std::uint16_t capacity = kRequestCapacity);

    // A package that holds these bytes, with the cursor at the first.
    static CPackage received(std::span<const std::uint8_t> bytes);

    // Empties the package.
    void ready();
    // Declares that the first `count` bytes of buff() were filled, and puts the cursor at the first.
    void setReceived(std::size_t count);
    // Puts the cursor back, so that what was written can be read.
    CPackage& rewind();

    char* buff() { return reinterpret_cast<char*>(m_buffer.data()); }
    const char* buff() const { return reinterpret_cast<const char*>(m_buffer.data()); }
    // Everything written or received.
    std::span<const std::uint8_t> bytes() const { return {m_buffer.data(), m_filled}; }
    std::uint16_t size() const { return static_cast<std::uint16_t>(m_buffer.size()); }
    std::uint16_t length() const { return m_cursor; }
    std::uint16_t id() const { return m_id; }
    // Whether a field has been dropped, or read past the end.
    bool overrun() const { return m_overrun; }

    CPackage& u8(WireInteger auto value) { return put(static_cast<std::uint32_t>(value), 1); }
    CPackage& u16(WireInteger auto value) { return put(static_cast<std::uint32_t>(value), 2); }
    CPackage& u32(WireInteger auto value) { return put(static_cast<std::uint32_t>(value), 4); }
    CPackage& i32(WireInteger auto value) { return u32(value); }
    CPackage& f32(float value);
    CPackage& text(std::string_view value, std::size_t width);

    std::uint8_t u8() { return static_cast<std::uint8_t>(take(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(take(2)); }
    std::uint32_t u32() { return take(4); }
    std::int32_t i32() { return static_cast<std::int32_t>(take(4)); }
    float f32();
    std::string text(std::size_t width);
    // A byte that means yes unless it is 0.
    bool flag() { return u8() != 0; }
    // An integer or enum of the type's own width.
    template <WireInteger T>
    T read() {
        static_assert(sizeof(T) <= sizeof(std::uint32_t));
        return static_cast<T>(take(sizeof(T)));
    }

    template <WireInteger Key>
    class KeyRange;

    // The leading fields of a list's elements, up to the 0 that ends it. The loop's body reads the rest of each.
    template <WireInteger Key>
    KeyRange<Key> untilZero() {
        return KeyRange<Key>(*this);
    }

    // Such a list as a vector of what `readRest(key)` returns, without an element that the message's end cut short.
    template <WireInteger Key, class ReadRest>
    auto list(ReadRest readRest) {
        std::vector<std::invoke_result_t<ReadRest, Key>> elements;
        for (const Key key : untilZero<Key>()) {
            auto element = readRest(key);
            if (!m_overrun) {
                elements.push_back(std::move(element));
            }
        }
        return elements;
    }

    CPackage& pushHead(WireInteger auto id) {
        m_id = static_cast<std::uint16_t>(id);
        return u16(m_id);
    }
    CPackage& pushByte(std::uint8_t value) { return u8(value); }
    CPackage& pushByte(std::string_view value, std::uint16_t width) { return text(value, width); }
    CPackage& pushWord(std::uint16_t value) { return u16(value); }
    CPackage& pushDword(std::uint32_t value) { return u32(value); }
    CPackage& pushI32(std::int32_t value) { return i32(value); }
    CPackage& pushF32(float value) { return f32(value); }

    std::uint16_t readHead() { return m_id = u16(); }
    std::uint8_t readByte() { return u8(); }
    std::string readByte(std::uint16_t width) { return text(width); }
    std::uint16_t readWord() { return u16(); }
    std::uint32_t readDword() { return u32(); }
    std::int32_t readI32() { return i32(); }
    float readF32() { return f32(); }

private:
    // Moves the cursor over the next field and returns it; empty when it would end past `limit`.
    std::span<std::uint8_t> advance(std::size_t width, std::size_t limit);
    std::span<std::uint8_t> append(std::size_t width);
    CPackage& put(std::uint32_t value, std::size_t width);
    std::uint32_t take(std::size_t width);

    std::vector<std::uint8_t> m_buffer;
    std::uint16_t m_id = 0;
    std::uint16_t m_cursor = 0;
    std::uint16_t m_filled = 0;
    bool m_overrun = false;
};

// Its own iterator: each step reads one key.
template <WireInteger Key>
class CPackage::KeyRange {
public:
    struct End {};

    explicit KeyRange(CPackage& package) : m_package(&package) {}

    KeyRange begin() { return ++*this; }
    End end() const { return {}; }

    Key operator*() const { return m_key; }
    bool operator==(End) const { return m_key == Key{}; }
    KeyRange& operator++() {
        m_key = m_package->read<Key>();
        return *this;
    }

private:
    CPackage* m_package;
    Key m_key{};
};

}  // namespace tavik
