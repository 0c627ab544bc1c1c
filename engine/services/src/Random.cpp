/*
 * Gives repeatable pseudo-random numbers from a 48-bit state, and one shared generator seeded by
 * the clock or by a fixed seed.
 */
#include "engine/Random.h"

#include <ctime>

namespace tavik {
namespace {

std::optional<std::uint32_t> g_fixedSeed;

}  // namespace

int Random::next() {
    constexpr std::uint64_t kMultiplier = 0x5DEECE66D;
    constexpr std::uint64_t kIncrement = 0xB;
    constexpr std::uint64_t kMask = (std::uint64_t{1} << 48) - 1;
    m_state = (m_state * kMultiplier + kIncrement) & kMask;
    // The upper 31 bits, so never negative.
    return static_cast<int>(m_state >> 17);
}

float Random::between(float low, float high) {
    constexpr float kSpan = 2147483648.0f;
    // Values near the top round up to kSpan as floats, so `high` itself can come up.
    return low + (high - low) * (static_cast<float>(next()) / kSpan);
}

std::uint32_t randomSeed() {
    return g_fixedSeed.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
}

void fixRandomSeed(std::optional<std::uint32_t> seed) {
    g_fixedSeed = seed;
    sharedRandom() = Random(randomSeed());
}

Random& sharedRandom() {
    static Random random(randomSeed());
    return random;
}

}  // namespace tavik
