#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"
#include "events/GiftBag.h"

namespace tavik {

void CMainScene::replaceGiftBag() {
    popUp<CGiftBag>(kZGiftBag);
}

void CMainScene::loadVipGiftInfo() {
    notBuiltYet("build<CVipGiftBagcheck>(), shown nowhere");
}

void CMainScene::replaceRewardLayer() {
    notBuiltYet("switchTo<CRewardPanel>()");
}

}  // namespace tavik
