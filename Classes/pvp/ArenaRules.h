#pragma once

#include <cstdint>

namespace tavik {

// In premium currency. The k-th purchase of a challenge costs 10 k.
constexpr std::int64_t challengePrice(std::int64_t bought, std::int64_t more) {
    return 10 * (bought * more + more * (more + 1) / 2);
}

}  // namespace tavik
