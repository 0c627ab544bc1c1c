/*
 * Looks up the town's functions, compares their levels with the player's, and opens the line-up
 * and recruiting screens.
 */
#include "town/TownFunctions.h"

#include "core/MainScene.h"
#include "data/User.h"
#include "net/Request.h"

namespace tavik {

const MAINTOWNCONFIG* townFunction(TownId id) {
    return CMainTownData::Get()->Find(static_cast<std::uint16_t>(id));
}

bool isLocked(const MAINTOWNCONFIG& function) {
    return player().level < function.level;
}

bool hasJustOpened(TownId id) {
    const MAINTOWNCONFIG* function = townFunction(id);
    return function && player().level == function->level;
}

Point bottomMenuSlot(TownId id) {
    // The last two digits of the id count slots from the right: 3001 sits at x 804, 3006 at 304.
    return {904 - static_cast<int>(id) % 100 * 100, 54};
}

void openOwnLineup() {
    if (!scene().getEntourage()) {
        scene().replaceCard(LineupMode::Own);
    }
}

void openRecruiting() {
    request(Request::DrawOffers).sendAndWait();
    scene().shopManage(ShopTab::CardDrawing);
}

}  // namespace tavik
