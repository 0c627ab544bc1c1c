/*
 * Opens the soul and card-resolving screens for the main scene. Two methods change the screen
 * through switchTo, and the others lay something over it at a chosen depth.
 */
#include "cards/CardSeparatePopup.h"
#include "cards/ForgeCardList.h"
#include "cards/ForgeGoodsList.h"
#include "cards/ForgeMonster.h"
#include "cards/ForgeMonsterLayer.h"
#include "cards/ResolveCard.h"
#include "cards/RoleImprove.h"
#include "core/SceneProcedures.h"

namespace tavik {

void CMainScene::replaceForgeMonster(SoulHint hint, bool) {
    // The hint is passed on only when switchTo hands back a screen.
    if (auto* overview = switchTo<CForgeMonsterLayer>()) {
        overview->hintSoulPoint(hint);
    }
}

void CMainScene::replaceForgeMonster_(int track) {
    switchTo<CForgeMonster>(track);
    popUp<CForgeCardList>(kZScreen);
    popUp<CForgeGoodsList>(kZScreen);
}

void CMainScene::replaceRoleImprove() {
    switchTo<CRoleImprove>();
}

void CMainScene::replaceResolveCard() {
    popUp<CResolveCard>(kZList);
}

void CMainScene::replaceCardSeparatePopup(const std::vector<ARTICLEDATA>& goods) {
    show(construct<CCardSeparatePopup>(goods), kZMessagePanel);
}

}  // namespace tavik
