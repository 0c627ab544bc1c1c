#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"
#include "stages/Dialogue.h"
#include "stages/GameAreas.h"
#include "stages/MapTask.h"
#include "stages/NextTollgate.h"
#include "stages/PackageMsg.h"
#include "stages/TollgateListLayer.h"

namespace tavik {

void CMainScene::replaceAreaMap() {
    setConOFlag(false);
    setContentOffset({});
    switchTo<CGameAreas>();
}

void CMainScene::replaceTollgateList() {
    showAfterFight(switchTo<CTollgateListLayer>());
}

void CMainScene::replaceTalk(int dialogueId, int mapId, int extra) {
    clearScreens();
    CDialogue* talk = build<CDialogue>();
    talk->DilogueData(dialogueId, mapId, extra);
    show(talk);
}

void CMainScene::replaceMapTask(int taskId, bool finished) {
    popUp<CMapTask>(kZScreen, taskId, finished);
}

void CMainScene::replacePackageMsg(PackWarning mode, Node* sender) {
    popUp<CPackageMsg>(kZScreen, mode, sender);
}

void CMainScene::nextTollgateFrame() {
    popUp<CNextTollgate>(kZList);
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
