#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"

namespace tavik {

void CMainScene::replaceAreaMap() {
    setConOFlag(false);
    setContentOffset({});
    notBuiltYet("switchTo<CGameAreas>()");
}

void CMainScene::replaceTollgateList() {
    notBuiltYet("showAfterFight(switchTo<CTollgateListLayer>())");
}

void CMainScene::replaceTalk(int /*dialogueId*/, int /*mapId*/, int /*extra*/) {
    clearScreens();
    notBuiltYet("build<CDialogue>(), DilogueData(dialogueId, mapId, extra), then show(it)");
}

void CMainScene::replaceMapTask(int /*taskId*/, bool /*finished*/) {
    notBuiltYet("popUp<CMapTask>(kZScreen, taskId, finished)");
}

void CMainScene::replacePackageMsg(PackWarning /*mode*/, Node* /*sender*/) {
    notBuiltYet("popUp<CPackageMsg>(kZScreen, mode, sender)");
}

void CMainScene::nextTollgateFrame() {
    notBuiltYet("popUp<CNextTollgate>(kZList)");
}

void CMainScene::replaceTowerMainLayer() {
    notBuiltYet("switchTo<CTowerMainLayer>()");
    loadOwedImproveFrame();
}

void CMainScene::replaceTower() {
    notBuiltYet("switchTo<CTowerLayer>()");
}

void CMainScene::replaceTowerBuffUI() {
    notBuiltYet("popUp<CTowerBuffUI>(kZScreen)");
}

void CMainScene::replaceTowerRanking(CPackage& /*reply*/) {
    notBuiltYet("CCShinTower::change(), if shown");
    notBuiltYet("build<CCShinTower>(), receiveData(reply), loadUi(), then show(it)");
}

}  // namespace tavik
