#include "cards/AddPotential.h"
#include "cards/AdvancedLayer.h"
#include "cards/CardAdvance.h"
#include "cards/SkillUpgrade.h"
#include "cards/UpgradeLayer.h"
#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"
#include "core/Ui.h"

namespace tavik {

void CMainScene::replaceUpgrade(int cardKey, GrowthEntrance entrance) {
    switchTo<CUpgradeLayer>(cardKey, entrance);
}

void CMainScene::replaceAdvanced(int cardKey, GrowthEntrance entrance, int cardIdAfter) {
    switchTo<CAdvancedLayer>(cardKey, entrance, cardIdAfter);
}

void CMainScene::loadCardAdvance() {
    switchTo<CCardAdvance>();
}

void CMainScene::replaceSkillUpGrade(CPackage& reply) {
    clearScreens();
    if (auto* screen = build<CSkillUpgrade>()) {
        screen->receiveData(reply);
        show(screen);
    }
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

void CMainScene::replaceAddPotential(int cardKey) {
    popUp<CAddPotential>(kZDialog, cardKey);
}

void CMainScene::replaceResolveCard() {
    notBuiltYet("popUp<CResolveCard>(kZList)");
}

void CMainScene::replaceCardSeparatePopup(const std::vector<ARTICLEDATA>& /*goods*/) {
    notBuiltYet("show(construct<CCardSeparatePopup>(goods), kZMessagePanel)");
}

}  // namespace tavik
