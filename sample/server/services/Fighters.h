#pragma once

#include <array>
#include <vector>

#include "server/services/Role.h"

// Who takes part in a fight, and how strong they are.
namespace tavik::server {

struct Fighter {
    int cardId = 0;
    // 1 to 6 on its own side; 1 to 3 are the front row.
    int place = 1;
    bool boss = false;
    // Before the passive skills.
    Values values{};
    Attributes attributes{};
    // The rage skill, then the worn ones. An id of 0 is none.
    std::array<Skill, 1 + kSkillsPerPlace> skills{};
    int rage = 20;
};

struct Team {
    std::vector<Fighter> fighters;
    // The team with the higher value moves first; among equals, the player's.
    int firstMove = 0;

    // Raises, or with negative percentages lowers, everybody's values.
    Team& raise(const Values& percentages);
};

// The card in one of a role's places, from 1, with all that it wears. Refuses when the place is empty.
Fighter fighterAt(const Role& role, int place);
// The line-up of a real or invented player.
Team teamOf(const Role& role);

// Any card of the table at that level. A boss has twice the life.
Fighter monster(int cardId, int level, int place, bool boss = false);
Team teamOf(std::vector<Fighter> fighters);

struct Foes {
    // A monster 7A0N; the two lesser monsters of its area follow it. Any other card is followed by its like.
    int leader = 0;
    int level = 1;
    int count = 3;
    bool boss = false;
};

// Foes of the player's level, as many as the player has cards, are an easy fight.
Team teamOf(const Foes& foes);

}  // namespace tavik::server
