// The other players of a world that has only one real one: friends, rivals and team mates.

#include "server/Feature.h"
#include "server/services/NewRole.h"

namespace tavik::server {
namespace {

struct Player {
    const char* name;
    int level;
};

// They get the role ids from 1, in this order.
constexpr std::array<Player, 12> kPlayers{{
    {"Sparrow", 3},
    {"Baker Wen", 5},
    {"Pebble", 8},
    {"Mistwalker", 11},
    {"Red Lantern", 14},
    {"Old Gourd", 18},
    {"Willow", 22},
    {"Tiger Lily", 27},
    {"Inkstone", 32},
    {"Nine Snows", 38},
    {"Lady Heron", 44},
    {"Sky Monk", 50},
}};

void populate() {
    if (!allRoles().empty()) {
        return;
    }
    for (std::size_t index = 0; index < kPlayers.size(); ++index) {
        inventRole(kPlayers[index].name, kFigures[index % kFigures.size()], kPlayers[index].level);
    }
}

const Feature kInventedPlayers([](Registry& on) { on.start(populate); });

}  // namespace
}  // namespace tavik::server
