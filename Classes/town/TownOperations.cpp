#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"
#include "data/BattleGainData.h"

namespace tavik {

void CMainScene::replaceMainTown() {
    notBuiltYet("switchTo<CBaseLayer>()");
}

void CMainScene::replaceMain() {
    replaceMainTown();
    clearPicture();
}

void CMainScene::ResetMenuData() {
    if (getBaseLayer()) {
        notBuiltYet("CPlayerMessage::resetCoin, resetStone, resetVigour(percentOf(stamina, kMaxStamina))");
        notBuiltYet("CPlayerMessage::resetEnergy(percentOf(energy, kMaxEnergy)), resetAbility(totalPower)");
        notBuiltYet("CPlayerMessage::resetExp(percentOf(exp, nextExp)); percentOf is in core/Percent.h");
    } else if (getStore()) {
        notBuiltYet("CStore::updataStone()");
    }
}

void CMainScene::loadPlayerUpLvUi() {
    notBuiltYet("popUp<CCPlayerUpLv>(kZLevelUp)");
}

void CMainScene::isUpPlayerLv() {
    if (bool& owed = CBattleGainData::Get()->levelUp.owed) {
        loadPlayerUpLvUi();
        owed = false;
    }
}

void CMainScene::loadImproveFrame() {
    setJumpTo(JumpTo::Nothing);
    notBuiltYet("popUp<CImprove>(kZImprovePanel, 0)");
}

void CMainScene::loadOwedImproveFrame() {
    if (getJumpTo() == JumpTo::ImprovePanel) {
        loadImproveFrame();
    }
}

void CMainScene::replaceAddNewFun(const MAINTOWNCONFIG& /*function*/) {
    notBuiltYet("popUp<CAddNewFun>(kZDialog, function)");
}

void CMainScene::replaceUpGradeMine(int /*level*/, std::uint32_t /*cost*/, std::uint32_t /*output*/,
                                    int /*requiredLevel*/) {
    notBuiltYet("popUp<CUpgradeMine>(kZBuildingUpgrade, level, cost, output, requiredLevel)");
}

void CMainScene::replaceTreeUpLvUI() {
    notBuiltYet("popUp<CTreeUpLvUI>(kZBuildingUpgrade)");
}

void CMainScene::exitFrameAffirm() {
    if (!getExitFrame()) {
        notBuiltYet("popUp<CExitFrame>(kZExitFrame)");
    }
}

}  // namespace tavik
