/*
 * Opens functions of the town by drags and taps, as a player does. openFunction() waits for the
 * town, brings the button within reach and taps it, and the longer form goes on to a button in the
 * menu that follows.
 */
#include "support/Town.h"

#include <algorithm>
#include <cmath>

#include "drive/Driver.h"
#include "town/BaseLayer.h"

namespace tavik {
namespace {

Point whereIs(TownId id) {
    return shownTown()->buttonOf(id)->convertToWorld({});
}

void dragIntoView(Driver& game, TownId building) {
    constexpr int kMostDrags = 6;
    constexpr Point kOpenSky{480, 480};
    // Within 370 of x 480, so from 110 to 850, counts as in view.
    for (int drags = 0; drags < kMostDrags && std::abs(whereIs(building).x - kOpenSky.x) > 370; ++drags) {
        // A building at x 1000 asks for a pull of -520 and gets -400, and the next round measures
        // again.
        const float pull = std::clamp(kOpenSky.x - whereIs(building).x, -400.0f, 400.0f);
        game.drag(kOpenSky, kOpenSky + Point{pull, 0});
        game.wait(1);
    }
}

}  // namespace

void awaitTown(Driver& game) {
    game.untilTrue([] { return shownTown() && !shownTown()->isLoading(); }, "the town");
}

void openFunction(Driver& game, TownId id) {
    awaitTown(game);
    if (isBuildingId(static_cast<int>(id))) {
        dragIntoView(game, id);
    } else if (id >= TownId::Lineup && !CMainTownLayer::m_bIsTurnOn) {
        game.tap("hub.png");
        // Gives the opened buttons time to move before their place is read.
        game.wait(0.3f);
    }
    game.tap(whereIs(id));
}

void openFunction(Driver& game, TownId building, std::string_view subMenuButton) {
    openFunction(game, building);
    game.wait(0.5f);
    game.tap(subMenuButton);
}

}  // namespace tavik
