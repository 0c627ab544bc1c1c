#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"

namespace tavik {

void CMainScene::loadActivityHall() {
    notBuiltYet("switchTo<CActivityHall>()");
}

void CMainScene::replaceHuodongListNew() {
    notBuiltYet("showAfterFight(switchTo<CHuodongListNew>())");
}

void CMainScene::replaceGatherCowry() {
    notBuiltYet("switchTo<CGatherCowry>()");
}

void CMainScene::replaceSusliks(int /*seconds*/, int /*hitsNeeded*/) {
    clearScreens();
    notBuiltYet("popUp<CSusliksGame>(kZDialog, seconds, hitsNeeded)");
}

void CMainScene::loadBurnUi(int /*period*/, bool /*canClaim*/, bool /*claimed*/) {
    notBuiltYet("build<CBurnThurification>(), loadUi(period, canClaim, claimed), then show(it, kZMessagePanel)");
}

void CMainScene::loadBurnIncense(bool /*doneToday*/, int /*count*/, int /*limit*/) {
    notBuiltYet("build<CCRefineGoods>(), loadUi(doneToday, count, limit), then show(it, kZMessagePanel)");
}

void CMainScene::closeBurnUi() {
    notBuiltYet("CCRefineGoods::exitThis(), if shown");
    setRefineGoods(nullptr);
}

void CMainScene::luckDialAllData() {
    clearScreens();
    notBuiltYet("setLuckDialData(std::make_shared<CLuckDialData>())");
}

void CMainScene::replaceDial() {
    notBuiltYet("popUp<CLuckyDial>(kZScreen)");
}

}  // namespace tavik
