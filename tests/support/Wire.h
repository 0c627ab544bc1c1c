#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "net/Package.h"

namespace tavik {

/// Literal bytes: pairs of hexadecimal digits, and zero-padded texts with their width, as in "03EF 0A 'Mei'20 00".
std::vector<std::uint8_t> hexBytes(std::string_view literal);

/// Such bytes, ready to be parsed.
inline CPackage wire(std::string_view literal) {
    return CPackage::received(hexBytes(literal));
}

}  // namespace tavik
