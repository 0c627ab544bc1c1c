/*
 * Shows the mine's next hourly output with its cost and required level, and on acceptance sends
 * the request and raises the level locally.
 */
#include "town/UpgradeMine.h"

#include "core/Ui.h"
#include "data/User.h"
#include "net/Request.h"
#include "town/BaseLayer.h"

namespace tavik {

bool CUpgradeMine::init() {
    Layer::init();
    openOffer({.titleKey = "KMCJ_MINE", .requiredLevel = m_requiredLevel, .cost = m_cost, .lockAt = {330, 430}});
    addBox(3, kWindowCentre + Point{0, -30});
    place(frame(), label(text("J_XIAYIJI"), {.size = 20}), kWindowCentre + Point{0, -5});
    place(frame(), label(format("KMCJ_KMCL%DXS", m_outputPerHour), {.size = 20}), kWindowCentre + Point{0, -35});
    return true;
}

// The reply says nothing, so the level rises at once.
void CUpgradeMine::upgrade() {
    request(Request::UpgradeMine).sendAndWait();
    // The increment comes before the value is passed on, so from level 4 both the player's record
    // and the town get 5.
    if (CMainTownLayer* town = shownTown()) {
        town->resetBuildingLv(TownId::Mine, ++player().mineLevel);
    }
}

}  // namespace tavik
