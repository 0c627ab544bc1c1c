#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"
#include "core/Ui.h"

namespace tavik {

void CMainScene::replaceUpgrade(int /*cardKey*/, GrowthEntrance /*entrance*/) {
    notBuiltYet("switchTo<CUpgradeLayer>(cardKey, entrance)");
}

void CMainScene::replaceAdvanced(int /*cardKey*/, GrowthEntrance /*entrance*/, int /*cardIdAfter*/) {
    notBuiltYet("switchTo<CAdvancedLayer>(cardKey, entrance, cardIdAfter)");
}

void CMainScene::loadCardAdvance() {
    notBuiltYet("switchTo<CCardAdvance>()");
}

void CMainScene::replaceSkillUpGrade(CPackage& /*reply*/) {
    clearScreens();
    notBuiltYet("build<CSkillUpgrade>(), receiveData(reply), then show(it)");
}

void CMainScene::replaceForgeMonster(SoulHint /*hint*/, bool) {
    clearScreens();
    notBuiltYet("build<CForgeMonsterLayer>(), hintSoulPoint(hint) unless it is None, then show(it)");
}

void CMainScene::replaceForgeMonster_(int /*track*/) {
    notBuiltYet("switchTo<CForgeMonster>(track)");
    notBuiltYet("popUp<CForgeCardList>(kZScreen, track)");
    notBuiltYet("popUp<CForgeGoodsList>(kZScreen, track)");
}

void CMainScene::replaceRoleImprove() {
    notBuiltYet("switchTo<CRoleImprove>()");
}

void CMainScene::replaceTrain(int /*cardKey*/, GrowthEntrance /*entrance*/) {
    prompt(text("P_GONGNENGWEIKAIFANG"));
}

void CMainScene::replaceAddPotential(int /*cardKey*/) {
    notBuiltYet("popUp<CAddPotential>(kZDialog, cardKey)");
}

void CMainScene::replaceResolveCard() {
    notBuiltYet("popUp<CResolveCard>(kZList)");
}

void CMainScene::replaceCardSeparatePopup(const std::vector<ARTICLEDATA>& /*goods*/) {
    notBuiltYet("show(construct<CCardSeparatePopup>(goods), kZMessagePanel)");
}

}  // namespace tavik
