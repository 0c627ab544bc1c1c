/*
 * Computes MD5 digests of byte sequences. Input passes byte by byte through append, which fills
 * the context's 64-byte buffer and runs MD5Transform whenever a block is full, so a message may
 * arrive in pieces of any size. A digest needs MD5Init, any number of MD5Update calls and then
 * MD5Final; MD5Digest does all three for one text.
 */
#include "core/Md5.h"

#include <bit>

#include "core/Text.h"

namespace tavik {
namespace {

constexpr std::size_t kBlockSize = 64;
// The last 8 bytes of the final block, from 56 to 63, hold the message length.
constexpr std::size_t kLengthOffset = 56;
constexpr unsigned kStepsPerRound = 16;

// One constant for each step; the size of this table also sets the number of steps in
// MD5Transform.
constexpr std::array<std::uint32_t, 64> kSines{
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// One row for each round, whose four rotations repeat every four steps.
constexpr int kRotations[4][4]{{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

using Block = std::array<std::uint8_t, kBlockSize>;
using Words = std::array<std::uint32_t, kBlockSize / 4>;

/// Writes the low bytes of `value`, least significant first.
void Encode(std::span<std::uint8_t> out, std::uint64_t value) {
    for (std::uint8_t& byte : out) {
        byte = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
}

Words Decode(const Block& block) {
    Words words{};
    for (std::size_t i = 0; i < block.size(); ++i) {
        // The first byte is the lowest: 01 02 03 04 becomes 0x04030201.
        words[i / 4] |= std::uint32_t{block[i]} << (8 * (i % 4));
    }
    return words;
}

/// The step's round function plus its word of the message.
std::uint32_t mix(unsigned step, std::uint32_t b, std::uint32_t c, std::uint32_t d, const Words& words) {
    switch (step / kStepsPerRound) {
        case 0: return ((b & c) | (~b & d)) + words[step];
        // Each round reads all 16 words in an order of its own: steps 16 and 17 take words 1 and
        // 6.
        case 1: return ((b & d) | (c & ~d)) + words[(5 * step + 1) % words.size()];
        case 2: return (b ^ c ^ d) + words[(3 * step + 5) % words.size()];
        default: return (c ^ (b | ~d)) + words[(7 * step) % words.size()];
    }
}

void MD5Transform(std::array<std::uint32_t, 4>& state, const Block& block) {
    const Words words = Decode(block);
    auto [a, b, c, d] = state;
    for (unsigned step = 0; step < kSines.size(); ++step) {
        // Computed before the registers move on, because it needs their old values.
        const std::uint32_t sum = a + mix(step, b, c, d, words) + kSines[step];
        a = d;
        d = c;
        c = b;
        // b still holds its old value here, which c has just taken over.
        b += std::rotl(sum, kRotations[step / kStepsPerRound][step % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

std::size_t bufferedBytes(const MD5_CTX& context) {
    // The count is in bits: after 70 bytes it is 560, and 560 / 8 % 64 leaves 6 bytes in the
    // buffer.
    return context.count / 8 % kBlockSize;
}

void append(MD5_CTX& context, std::uint8_t byte) {
    // The position comes from the count, so the byte is stored before the count grows.
    context.buffer[bufferedBytes(context)] = byte;
    context.count += 8;
    if (bufferedBytes(context) == 0) {
        MD5Transform(context.state, context.buffer);
    }
}

}  // namespace

void MD5Init(MD5_CTX& context) {
    context = {.state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}};
}

void MD5Update(MD5_CTX& context, std::span<const std::uint8_t> input) {
    for (const std::uint8_t byte : input) {
        append(context, byte);
    }
}

Md5Bytes MD5Final(MD5_CTX& context) {
    std::array<std::uint8_t, kBlockSize - kLengthOffset> length{};
    // Taken before the padding, which also passes through append and would raise the count.
    Encode(length, context.count);
    append(context, 0x80);
    // A 3-byte message gets 0x80 and 52 zeros to reach 56. A 60-byte one has passed 56 by then, so
    // it fills its block and pads a second one.
    while (bufferedBytes(context) != kLengthOffset) {
        append(context, 0);
    }
    // These 8 bytes complete the block, which triggers the last transform.
    MD5Update(context, length);

    Md5Bytes digest{};
    for (std::size_t word = 0; word < context.state.size(); ++word) {
        Encode(std::span(digest).subspan(4 * word, 4), context.state[word]);
    }
    context = {};
    return digest;
}

Md5Bytes MD5Digest(std::string_view text) {
    MD5_CTX context;
    MD5Init(context);
    MD5Update(context, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    return MD5Final(context);
}

std::string Md502x16(std::string_view text) {
    std::string digits;
    for (const std::uint8_t byte : MD5Digest(text)) {
        // Two digits for every byte keep the leading zero: 10 gives 0A.
        digits += strFormat("%02X", byte);
    }
    return digits;
}

}  // namespace tavik
