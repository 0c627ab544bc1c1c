/*
 * Gives the main scene its ways into the event screens. Full screens go through switchTo and
 * overlays through popUp, while the two panels are built, filled by loadUi and then shown, so they
 * appear complete.
 */
#include "core/SceneProcedures.h"
#include "events/ActivityHall.h"
#include "events/BurnThurification.h"
#include "events/GatherCowry.h"
#include "events/HuodongListNew.h"
#include "events/LuckDialData.h"
#include "events/LuckyDial.h"
#include "events/RefineGoods.h"
#include "events/SusliksGame.h"

namespace tavik {

void CMainScene::loadActivityHall() {
    switchTo<CActivityHall>();
}

void CMainScene::replaceHuodongListNew() {
    showAfterFight(switchTo<CHuodongListNew>());
}

void CMainScene::replaceGatherCowry() {
    switchTo<CGatherCowry>();
}

void CMainScene::replaceSusliks(int seconds, int hitsNeeded) {
    clearScreens();
    popUp<CSusliksGame>(kZDialog, seconds, hitsNeeded);
}

void CMainScene::loadBurnUi(int period, bool canClaim, bool claimed) {
    auto* panel = build<CBurnThurification>();
    panel->loadUi(period, canClaim, claimed);
    show(panel, kZMessagePanel);
}

void CMainScene::loadBurnIncense(bool doneToday, int count, int limit) {
    auto* panel = build<CCRefineGoods>();
    panel->loadUi(doneToday, count, limit);
    show(panel, kZMessagePanel);
}

// Works on the registered CCRefineGoods panel, not on the one that loadBurnUi opens. The pointer
// is cleared whether or not a panel was there.
void CMainScene::closeBurnUi() {
    if (CCRefineGoods* panel = getRefineGoods()) {
        panel->exitThis();
    }
    setRefineGoods(nullptr);
}

// Puts fresh dial data in place but opens no dial; replaceDial does that.
void CMainScene::luckDialAllData() {
    clearScreens();
    setLuckDialData(std::make_shared<CLuckDialData>());
}

void CMainScene::replaceDial() {
    popUp<CLuckyDial>(kZScreen);
}

}  // namespace tavik
