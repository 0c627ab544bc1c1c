/*
 * Opens the town's screens and popups on the main scene: it switches to the town layer, or puts a
 * popup over what is shown, at a z order chosen for each kind. Two popups depend on stored state:
 * the owed level-up in the battle gains, and the pending jump to the improve panel. Opening either
 * one uses its state up, so the same debt does not open it twice.
 */
#include "core/SceneProcedures.h"
#include "data/BattleGainData.h"
#include "shop/Store.h"
#include "town/AddNewFun.h"
#include "town/BaseLayer.h"
#include "town/ExitFrame.h"
#include "town/Improve.h"
#include "town/PlayerUpLv.h"
#include "town/TreeUpLvUI.h"
#include "town/UpgradeMine.h"

namespace tavik {

void CMainScene::replaceMainTown() {
    switchTo<CBaseLayer>();
}

void CMainScene::replaceMain() {
    replaceMainTown();
    clearPicture();
}

void CMainScene::ResetMenuData() {
    if (CPlayerMessage* panel = shownPlayerPanel()) {
        panel->refresh();
    } else if (getStore()) {
        CStore::updataStone();
    }
}

void CMainScene::loadPlayerUpLvUi() {
    popUp<CCPlayerUpLv>(kZLevelUp);
}

void CMainScene::isUpPlayerLv() {
    // Taken by reference, so that the reset below reaches the stored battle gains and the next
    // call finds nothing owed.
    if (std::uint8_t& flag = CBattleGainData::Get()->levelUp.flag; flag == LevelUp::kOwed) {
        loadPlayerUpLvUi();
        flag = 0;
    }
}

void CMainScene::loadImproveFrame() {
    // Clears the pending jump, so that loadOwedImproveFrame does not open the panel again on its
    // next call.
    setJumpTo(JumpTo::Nothing);
    popUp<CImprove>(kZImprovePanel, CImprove::Type::LostFight);
}

void CMainScene::loadOwedImproveFrame() {
    if (getJumpTo() == JumpTo::ImprovePanel) {
        loadImproveFrame();
    }
}

void CMainScene::replaceAddNewFun(const MAINTOWNCONFIG& function) {
    popUp<CAddNewFun>(kZDialog, function);
}

void CMainScene::replaceUpGradeMine(int /*level*/, std::uint32_t cost, std::uint32_t output, int requiredLevel) {
    // The reply sends 16 bits, of which the popup keeps the low 8.
    popUp<CUpgradeMine>(kZBuildingUpgrade, cost, output, static_cast<std::uint8_t>(requiredLevel));
}

void CMainScene::replaceTreeUpLvUI() {
    popUp<CTreeUpLvUI>(kZBuildingUpgrade);
}

void CMainScene::exitFrameAffirm() {
    // A second request while the frame is up adds no second frame.
    if (!getExitFrame()) {
        popUp<CExitFrame>(kZExitFrame);
    }
}

}  // namespace tavik
