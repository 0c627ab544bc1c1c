#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tavik::server {

// The fields of a request after its id, which is all that tells where it ends: "u8 s20 [u16 u32] u16".
// A field is u8, u16, u32, i32 or sN; brackets hold the element of a list that ends when its first field is 0.
class Layout {
public:
    // Throws when the text is malformed.
    explicit Layout(std::string_view text);

    // How many of the bytes the fields take; nothing while more are needed.
    std::optional<std::size_t> measure(std::span<const std::uint8_t> bytes) const;

private:
    struct Item {
        std::size_t width = 0;
        bool list = false;
        std::size_t restOfElement = 0;
    };

    std::vector<Item> m_items;
};

}  // namespace tavik::server
