#pragma once

#include <cstdint>

namespace tavik::server {

// Seconds since 1970.
using Time = std::int64_t;

inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;
inline constexpr int kDay = 24 * kHour;

Time now();
// What is left of a countdown; 0 once it has ended.
int secondsUntil(Time end);
// The number of the local day, one more at each midnight.
int today();
int secondOfDay();

// For tests: from here on the clock stands at noon of a fixed Monday, and moves only when it is advanced.
void freezeClock();
void advanceClock(Time seconds);

}  // namespace tavik::server
