#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "server/frame/Call.h"
#include "server/services/Fighters.h"
#include "server/services/Gains.h"

// A fight from its teams to its result. A feature starts it and says what it brought; the rest happens here.
namespace tavik::server {

struct FightSetup {
    FightType type = FightType::Stage;
    std::uint32_t id = 0;
    // The backdrop, scene/N.jpg.
    int scene = 10;
    Team own;
    Team enemy;
    // What the enemy can drop in a fight that the client plays. Only a boss drops stones.
    int copper = 0;
    int stones = 0;
};

struct FightReport {
    bool won = false;
    // 3 with no card lost, 2 with at least half of them left, else 1; 0 after a defeat.
    int stars = 0;
};

// What the result screen shows. It is given here, and only after a win; what finds no room in a pack is lost.
struct Spoils {
    int coins = 0;
    int exp = 0;
    // Of currencies, only coins are shown. Four cards show the first four; of three boxes the first is the prize.
    std::vector<Item> items{};
    // Shown in the two other boxes and not given. No coins.
    std::vector<Item> unpicked{};
    // A plunder's chip.
    std::optional<Item> plundered{};
    // Only shown: the area that the win opened, and the arena points won or lost (not negative).
    std::uint32_t openedArea = 0;
    int points = 0;
};

// Runs in a later request, so it captures values only. It must not refuse: the client would be left in the fight.
using Settle = std::function<Spoils(Role& role, const FightReport& report)>;

// Answers with the teams, in place of any fight left unfinished. Not for a team dungeon.
void startFight(Call& call, const FightSetup& setup, Settle settle = {});
// Computes one fight and pushes it to those of the players who are logged in. They ask the feature for their gains.
FightReport startSharedFight(const std::vector<int>& roleIds, const FightSetup& setup);

// The two requests of every fight.
void sendFightRounds(Call& call);
void finishFight(Call& call);

}  // namespace tavik::server
