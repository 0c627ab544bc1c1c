/*
 * Opens the gift bag as a popup, builds the VIP gift check and switches to the reward panel.
 */
#include "core/SceneProcedures.h"
#include "events/GiftBag.h"
#include "events/RewardPanel.h"
#include "events/VipGiftBagcheck.h"

namespace tavik {

void CMainScene::replaceGiftBag() {
    popUp<CGiftBag>(kZGiftBag);
}

void CMainScene::loadVipGiftInfo() {
    build<CVipGiftBagcheck>();
}

void CMainScene::replaceRewardLayer() {
    switchTo<CRewardPanel>();
}

}  // namespace tavik
