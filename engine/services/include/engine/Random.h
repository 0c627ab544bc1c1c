#pragma once

#include <cstdint>
#include <optional>

namespace tavik {

// The 48-bit linear congruential generator of POSIX lrand48, as a value, so that each thread can own one.
class Random {
public:
    explicit Random(std::uint32_t seed) : m_state(std::uint64_t{seed} << 16 | 0x330E) {}

    // 0 to 2^31 - 1.
    int next();
    // 0 to bound - 1; 0 when the bound is not positive.
    int below(int bound) { return bound > 0 ? next() % bound : 0; }
    float between(float low, float high);

private:
    std::uint64_t m_state;
};

// The time in seconds, unless a test has fixed the seed.
std::uint32_t randomSeed();
void fixRandomSeed(std::optional<std::uint32_t> seed);

// The main thread's generator, for clouds, tips and the like.
Random& sharedRandom();

}  // namespace tavik
