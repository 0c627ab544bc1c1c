#pragma once

#include "server/services/Role.h"

namespace tavik::server {

inline constexpr int kMaxPlayerLevel = 99;

// What new levels brought; the awards have been paid.
struct LevelUp {
    int levels = 0;
    int places = 0;
    int coins = 0;
    int premium = 0;
    int stamina = 0;
    // The first town function that opened, or 0.
    int function = 0;

    explicit operator bool() const { return levels > 0; }
};

int expToNextLevel(int level);
int expPercent(const Role& role);
LevelUp gainExperience(Role& role, int amount);

// The player level that opens a function of main-config.xml.
int openingLevel(int functionId);
// Refuses while the role is below it.
void requireOpen(const Role& role, int functionId);

// Applies what time has brought: stamina, energy and a new day. The server does so before it hands out a role.
void catchUp(Role& role);
void resetDailyUses(Role& role);

}  // namespace tavik::server
