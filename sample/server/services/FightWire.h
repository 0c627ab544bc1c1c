#pragma once

#include <vector>

#include "server/services/Fights.h"

namespace tavik::server {

// The teams reply after its id.
void write(CPackage& out, const FightSetup& setup);

struct Recording {
    bool won = false;
    int survivors = 0;
    // One round each, from after the page number.
    std::vector<CPackage> pages;
};

// Plays the fight by the game's own rules, reading the teams just as the client will.
Recording recordFight(const FightSetup& setup);

}  // namespace tavik::server
