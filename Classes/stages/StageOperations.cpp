/*
 * Opens the screens and pop-ups of the story road and the tower for CMainScene. Whole screens go
 * through switchTo, while pop-ups are laid over the current screen at a given depth. The dialogue
 * and the tower ranking are built by hand instead, because they need their data before they are
 * shown.
 */
#include "core/SceneProcedures.h"
#include "stages/Dialogue.h"
#include "stages/GameAreas.h"
#include "stages/MapTask.h"
#include "stages/NextTollgate.h"
#include "stages/PackageMsg.h"
#include "stages/ShinTower.h"
#include "stages/TollgateListLayer.h"
#include "stages/TowerBuffUI.h"
#include "stages/TowerLayer.h"
#include "stages/TowerMainLayer.h"

namespace tavik {

void CMainScene::replaceAreaMap() {
    // Forgets the strip offset that CTollgateListLayer::fightReq stored for the way back from a
    // fight.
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
    switchTo<CTowerMainLayer>();
    loadOwedImproveFrame();
}

void CMainScene::replaceTower() {
    switchTo<CTowerLayer>();
}

void CMainScene::replaceTowerBuffUI() {
    popUp<CTowerBuffUI>(kZScreen);
}

void CMainScene::replaceTowerRanking(CPackage& reply) {
    // The old board goes before the new one is built, because change() also clears the scene's
    // pointer to the board.
    if (CCShinTower* shown = getShinTower()) {
        shown->change();
    }
    CCShinTower* board = build<CCShinTower>();
    board->receiveData(reply);
    board->loadUi();
    show(board);
}

}  // namespace tavik
