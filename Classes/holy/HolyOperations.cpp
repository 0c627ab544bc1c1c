#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"

namespace tavik {

void CMainScene::loadHolyUi(bool /*selectFirst*/) {
    clearScreens();
    notBuiltYet("build<CHolyMonster>(), initial(selectFirst), loadUi(), then show(it)");
}

void CMainScene::loadAltar() {
    clearScreens();
    notBuiltYet("build<CMonsterAltar>(), loadUi(), then show(it)");
}

void CMainScene::loadLoodChipUi(CPackage& /*reply*/) {
    clearScreens();
    notBuiltYet("build<CLoatChip>(), receiveData(reply), loadUi(), then showAfterFight(show(it))");
}

void CMainScene::loadAltarUi(CPackage& /*reply*/) {
    notBuiltYet("build<CUpAltarLv>(), getData(reply), loadNoneStuffUi(), then show(it)");
}

void CMainScene::loadChangeMonsterUi() {
    notBuiltYet("popUp<CChangeMonster>(kZScreen)");
}

void CMainScene::loadRecoverVigorFrame() {
    notBuiltYet("popUp<CRecoverVigor>(kZEnergyRecovery)");
}

void CMainScene::loadNotFightFrame(TokenKind /*kind*/) {
    notBuiltYet("popUp<CUseNotFightToken>(kZScreen, kind)");
}

void CMainScene::loadGroundChip(CPackage& /*reply*/) {
    notBuiltYet("build<CGroundChip>(), receiveHolyId(reply.u16()), loadUi(), then show(it)");
}

}  // namespace tavik
