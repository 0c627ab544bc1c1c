#pragma once

#include <string_view>

#include "town/TownFunctions.h"

// The town's buttons, for journeys. Each waits until the town is built, and taps for real.
namespace tavik {

class Driver;

// A building or a menu button, after dragging the strip or opening the bottom menu as far as needed.
void openFunction(Driver& game, TownId id);
// A button of a building's sub-menu, such as "mining.png".
void openFunction(Driver& game, TownId building, std::string_view subMenuButton);

void awaitTown(Driver& game);

}  // namespace tavik
