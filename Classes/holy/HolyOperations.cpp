/*
 * Opens the holy screens and panels on the main scene. The full screens call `clearScreens` first,
 * while the panels are added without it. Where a reply carries the contents, it is read into the
 * new object before the nodes are built, because building uses that data.
 */
#include "core/SceneProcedures.h"
#include "holy/ChangeMonster.h"
#include "holy/GroundChip.h"
#include "holy/HolyMonster.h"
#include "holy/LoatChip.h"
#include "holy/MonsterAltar.h"
#include "holy/RecoverVigor.h"
#include "holy/UpAltarLv.h"
#include "holy/UseNotFightToken.h"
#include "net/Package.h"
#include "widgets/Button.h"

namespace tavik {

void CMainScene::loadHolyUi(bool selectFirst) {
    clearScreens();
    auto* screen = build<CHolyMonster>();
    // The selection has to be made before `loadUi`, which places the marker and fills the figures
    // by it.
    screen->initial(selectFirst);
    screen->loadUi();
    show(screen);
}

void CMainScene::loadAltar() {
    clearScreens();
    auto* screen = build<CMonsterAltar>();
    screen->loadUi();
    show(screen);
}

void CMainScene::loadLoodChipUi(CPackage& reply) {
    clearScreens();
    auto* screen = build<CLoatChip>();
    screen->receiveData(reply);
    screen->loadUi();
    showAfterFight(show(screen));
}

void CMainScene::loadAltarUi(CPackage& reply) {
    auto* panel = build<CUpAltarLv>();
    panel->getData(reply);
    panel->loadNoneStuffUi();
    show(panel);
}

void CMainScene::loadChangeMonsterUi() {
    popUp<CChangeMonster>(kZScreen);
}

void CMainScene::loadRecoverVigorFrame() {
    popUp<CRecoverVigor>(kZEnergyRecovery);
}

void CMainScene::loadNotFightFrame(TokenKind kind) {
    popUp<CUseNotFightToken>(kZScreen, kind);
}

void CMainScene::loadGroundChip(CPackage& reply) {
    auto* panel = build<CGroundChip>();
    // The id is read from the reply first, so that `loadUi` can use it.
    panel->receiveHolyId(reply.u16());
    panel->loadUi();
    show(panel);
}

}  // namespace tavik
