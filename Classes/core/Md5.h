#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavik {

/// The running state of one MD5 digest (RFC 1321).
struct MD5_CTX {
    std::array<std::uint32_t, 4> state{};
    std::uint64_t count = 0;                ///< message bits so far
    std::array<std::uint8_t, 64> buffer{};  ///< the input that does not fill a block yet
};

using Md5Bytes = std::array<std::uint8_t, 16>;

void MD5Init(MD5_CTX& context);
void MD5Update(MD5_CTX& context, std::span<const std::uint8_t> input);
/// Ends the digest and wipes the context.
Md5Bytes MD5Final(MD5_CTX& context);

Md5Bytes MD5Digest(std::string_view text);

/// The digest as 32 upper-case hexadecimal digits: the only form in which a password is sent or saved.
std::string Md502x16(std::string_view text);

}  // namespace tavik
