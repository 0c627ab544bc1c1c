#pragma once

#include <string>
#include <vector>

#include "server/frame/Clock.h"
#include "server/frame/Fields.h"

namespace tavik::server {

// One plunder fight, as one of its two players saw it.
struct Plunder {
    Time time = 0;
    // Whether this player started it.
    bool attacked = false;
    int rivalId = 0;
    std::string rivalName{};
    int chipId = 0;
    // A won attack does not always bring the chip.
    bool attackerWon = false;
    bool chipTaken = false;

    void fields(Fields& f) {
        f("time", time)("attacked", attacked)("rivalId", rivalId)("rivalName", rivalName);
        f("chipId", chipId)("attackerWon", attackerWon)("chipTaken", chipTaken);
    }
};

struct Plunders {
    static constexpr auto kName = "plunders";
    static constexpr std::size_t kKept = 20;

    // The newest first.
    std::vector<Plunder> recent;
    Time truceEnd = 0;

    void fields(Fields& f) { f("recent", recent)("truceEnd", truceEnd); }
};

}  // namespace tavik::server
