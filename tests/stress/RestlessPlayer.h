#pragma once

#include <set>
#include <string>

#include "drive/Driver.h"
#include "engine/Random.h"

namespace tavik {

// Taps, drags, presses keys and types at random, without waiting for anything.
class RestlessPlayer {
public:
    RestlessPlayer(Driver& game, std::uint32_t seed) : m_game(game), m_random(seed) {}

    // One event and a few frames.
    void fidget();
    // Throws a DriveError when the same screens have stayed for long and no control leads away from them.
    void checkNotTrapped();

    // The classes of all screens that have shown.
    const std::set<std::string>& visited() const { return m_visited; }

private:
    Point anywhere();
    Point someButton();
    void touch(Point from, Point to);
    void declineToLeave();
    std::set<std::string> screens();
    bool findsWayOut();

    Driver& m_game;
    Random m_random;
    std::set<std::string> m_visited;
    std::set<std::string> m_lastScreens;
    int m_eventsThere = 0;
};

}  // namespace tavik
