/*
 * Opens the card growth screens for the scene: some replace the current screen, potential pops up
 * over it, and training only answers with a prompt.
 */
#include "cards/AddPotential.h"
#include "cards/AdvancedLayer.h"
#include "cards/CardAdvance.h"
#include "cards/SkillUpgrade.h"
#include "cards/UpgradeLayer.h"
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
    // Built by hand because the reply has to be read into the screen before it is shown; a null
    // screen is not shown.
    if (auto* screen = build<CSkillUpgrade>()) {
        screen->receiveData(reply);
        show(screen);
    }
}

void CMainScene::replaceTrain(int /*cardKey*/, GrowthEntrance /*entrance*/) {
    prompt(text("P_GONGNENGWEIKAIFANG"));
}

void CMainScene::replaceAddPotential(int cardKey) {
    popUp<CAddPotential>(kZDialog, cardKey);
}

}  // namespace tavik
