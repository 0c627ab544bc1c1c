/*
 * Shows what the next level brings, from the tree data held in CUser, with its required level and
 * coin cost. Accepting sends the request and waits, and changes no player data here.
 */
#include "town/TreeUpLvUI.h"

#include "core/Ui.h"
#include "data/User.h"
#include "net/Request.h"

namespace tavik {

bool CTreeUpLvUI::init() {
    Layer::init();
    const TREEUPLVDATA next = CUser::Get()->GetTreeUpLvData();
    openOffer(
        {.titleKey = "TREE_STR3", .requiredLevel = next.requiredLevel, .cost = next.coinCost, .lockAt = {351, 417}});
    Node* box = addBox(4, kWindowCentre + Point{0, -15});
    const Point centre = sizeOf(box).centre();
    place(box, label(text("J_XIAYIJI"), {.size = 20}), centre + Point{0, 35});
    place(box, label(format("TREE_STR", next.chargesNeeded), {.size = 20}), centre);
    place(box, label(format("TREE_STR2", next.harvestCoins, next.harvestPremium), {.size = 20}),
          centre + Point{0, -35});
    return true;
}

void CTreeUpLvUI::updataUI() {
    // The dimming is gone after 0.3 seconds, but the layer itself stays until the delayed
    // clearLayer in the callback below.
    dim()->run(fadeTo(0.3f, 0));
    shrinkOut(frame(), [this] { after(2, [this] { clearLayer(); }); });
}

void CTreeUpLvUI::upgrade() {
    request(Request::UpgradeTree).sendAndWait();
}

}  // namespace tavik
