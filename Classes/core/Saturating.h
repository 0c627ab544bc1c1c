#pragma once

#include <concepts>
#include <limits>
#include <utility>

namespace tavik {

// Sums and differences of a stored count and an amount that a server or a table chose: either may be anywhere in its
// type, so the result stops at the bounds of the stored count's type instead of wrapping or overflowing.
//
//   player().friendship = addSaturated(player().friendship, amount);

template <std::integral Stored, std::integral Amount>
constexpr Stored addSaturated(Stored stored, Amount amount) {
    Stored sum{};
    if (__builtin_add_overflow(stored, amount, &sum)) {
        return std::cmp_greater(amount, 0) ? std::numeric_limits<Stored>::max() : std::numeric_limits<Stored>::min();
    }
    return sum;
}

template <std::integral Stored, std::integral Amount>
constexpr Stored subtractSaturated(Stored stored, Amount amount) {
    Stored difference{};
    if (__builtin_sub_overflow(stored, amount, &difference)) {
        return std::cmp_greater(amount, 0) ? std::numeric_limits<Stored>::min() : std::numeric_limits<Stored>::max();
    }
    return difference;
}

template <std::integral Stored, std::integral Factor>
constexpr Stored multiplySaturated(Stored stored, Factor factor) {
    Stored product{};
    if (__builtin_mul_overflow(stored, factor, &product)) {
        const bool negative = std::cmp_less(stored, 0) != std::cmp_less(factor, 0);
        return negative ? std::numeric_limits<Stored>::min() : std::numeric_limits<Stored>::max();
    }
    return product;
}

}  // namespace tavik
