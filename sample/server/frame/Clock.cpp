/*
 * Supplies real or frozen time, with all readings going through now() so that freezing affects
 * every one of them.
 */
#include "server/frame/Clock.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <optional>

namespace tavik::server {
namespace {

std::optional<Time> frozenAt;

Time localNow() {
    const std::time_t moment = now();
    std::tm local{};
    localtime_r(&moment, &local);
    // With the zone's offset added, dividing by kDay splits the time at local midnight.
    return moment + local.tm_gmtoff;
}

}  // namespace

Time now() {
    return frozenAt ? *frozenAt : std::time(nullptr);
}

int secondsUntil(Time end) {
    return static_cast<int>(std::clamp<Time>(end - now(), 0, std::numeric_limits<int>::max()));
}

int today() {
    return static_cast<int>(localNow() / kDay);
}

int secondOfDay() {
    return static_cast<int>(localNow() % kDay);
}

void freezeClock() {
    std::tm noon{};
    noon.tm_year = 2024 - 1900;
    noon.tm_mday = 8;
    noon.tm_hour = 12;
    // A negative value lets mktime work out whether summer time applies.
    noon.tm_isdst = -1;
    frozenAt = std::mktime(&noon);
}

void advanceClock(Time seconds) {
    frozenAt = now() + seconds;
}

}  // namespace tavik::server
