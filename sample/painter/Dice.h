#pragma once

#include <random>

namespace tavik::painter {

/// Random numbers that are the same on every machine, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(double seed) : m_engine(static_cast<unsigned>(static_cast<int>(seed))) {}

    double between(double low, double high) { return low + (high - low) * static_cast<double>(m_engine()) / 0x1p32; }
    double unit() { return between(0, 1); }
    int below(int limit) { return static_cast<int>(between(0, limit)); }

private:
    std::mt19937 m_engine;
};

}  // namespace tavik::painter
