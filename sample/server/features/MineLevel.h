#pragma once

#include "server/frame/Fields.h"

namespace tavik::server {

// The level of the town's mine, which sets what its pits yield.
struct MineLevel {
    static constexpr auto kName = "mineLevel";

    int level = 1;

    void fields(Fields& f) { f("level", level); }
};

// In coins.
constexpr int mineOutputPerHour(int level) {
    return 400 + 200 * level;
}

}  // namespace tavik::server
