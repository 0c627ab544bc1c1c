#pragma once

#include <array>
#include <string>

#include "server/services/Role.h"

namespace tavik::server {

inline constexpr std::array kFigures{10, 11, 20, 21, 30, 31};

// How players' roles come about, as the command line and the control channel set it.
struct NewRoleSettings {
    bool veteran = false;
    // A JSON merge patch for the next one.
    std::string patch;
    // A role without an account, for the next account that logs in without one.
    int preparedRole = 0;
    // The role last prepared or logged in.
    int latestRole = 0;
};

NewRoleSettings& newRoleSettings();

// A player's role, at the start of the tutorial or as a veteran.
Role& createRole(const std::string& name, int figure);
// One of the players that the server makes up, with a line-up that suits the level.
Role& inventRole(const std::string& name, int figure, int level);

// Throws when the JSON merge patch is malformed or names a field that a role lacks.
void patchRole(Role& role, std::string_view patch);

}  // namespace tavik::server
