/*
 * Opens the line-up, helper and handbook screens on behalf of the main scene, and creates the data
 * holders for helpers and the handbook. Popups get their depth and arguments here, while the
 * formation and handbook list replace the current screen through switchTo.
 */
#include "core/SceneProcedures.h"
#include "lineup/CardMapACG.h"
#include "lineup/CardMapPopup.h"
#include "lineup/Entourage.h"
#include "lineup/HandBookManage.h"
#include "lineup/HelperData.h"
#include "lineup/HelperUi.h"
#include "lineup/NewCardMapData.h"
#include "lineup/NewCardMapUi.h"
#include "lineup/NewFormation.h"
#include "social/NewFriendData.h"

namespace tavik {

void CMainScene::replaceCard(LineupMode mode) {
    if (mode != LineupMode::TeamRoom) {
        clearScreens();
    }
    // Stays empty for the player's own line-up or when no friend data is held; otherwise it takes
    // the friend's formation.
    std::vector<FRIENDCARDDATA> visited;
    if (mode != LineupMode::Own && getNewFriendData()) {
        visited = getNewFriendData()->getFriendFormation();
    }
    popUp<CEntourage>(kZScreen, mode, std::move(visited));
}

void CMainScene::replaceNewFormation() {
    switchTo<CNewFormation>();
}

void CMainScene::replaceHelperUi(int cardKey, HelperEntrance entrance) {
    popUp<CHelperUi>(kZScreen, cardKey, entrance);
}

void CMainScene::loadHandBookManage() {
    // CNewCardMapData calls this once a list is whole, so a handbook that already exists is
    // refreshed instead of being opened again.
    if (getHandBookManage()) {
        getHandBookManage()->upDataUi();
    } else {
        switchTo<CHandBookManage>();
    }
}

void CMainScene::replaceNewCardMap(int kind) {
    popUp<CNewCardMapUi>(kZList, kind);
}

void CMainScene::replaceMapPopup(int cardId) {
    popUp<CCardMapPopup>(kZCardInfo, cardId);
}

void CMainScene::replaceMapPopup(int cardId, int handbookEntry) {
    popUp<CCardMapPopup>(kZCardInfo, cardId, handbookEntry);
}

void CMainScene::replaceMapPopup(CCardShow& card) {
    popUp<CCardMapPopup>(kZScreen, card);
}

void CMainScene::replaceCardMapACG(int cardId) {
    popUp<CCardMapACG>(kZCardObtained, cardId);
}

void CMainScene::loadHelperData() {
    if (!getHelperData()) {
        setHelperData(std::make_shared<CHelperData>());
    }
}

void CMainScene::loadCardMapData() {
    // An existing holder is kept, and with it the entries, kind and opened place it remembers.
    if (!getNewCardMapData()) {
        setNewCardMapData(std::make_shared<CNewCardMapData>());
    }
}

}  // namespace tavik
