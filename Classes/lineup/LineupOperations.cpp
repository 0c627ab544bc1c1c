#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"
#include "lineup/Entourage.h"
#include "lineup/HelperData.h"
#include "lineup/HelperUi.h"
#include "lineup/NewFormation.h"

namespace tavik {

void CMainScene::replaceCard(LineupMode mode) {
    if (mode != LineupMode::TeamRoom) {
        clearScreens();
    }
    std::vector<FRIENDCARDDATA> visited;
    if (mode != LineupMode::Own && getNewFriendData()) {
        notBuiltYet("visited = CNewFriendData::getFriendFormation()");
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
    if (getHandBookManage()) {
        notBuiltYet("CHandBookManage::upDataUi()");
    } else {
        notBuiltYet("switchTo<CHandBookManage>()");
    }
}

void CMainScene::replaceNewCardMap(int /*kind*/) {
    notBuiltYet("popUp<CNewCardMapUi>(kZList, kind)");
}

void CMainScene::replaceMapPopup(int /*cardId*/) {
    notBuiltYet("popUp<CCardMapPopup>(kZCardInfo, cardId)");
}

void CMainScene::replaceMapPopup(int /*cardId*/, int /*handbookEntry*/) {
    notBuiltYet("popUp<CCardMapPopup>(kZCardInfo, cardId, handbookEntry)");
}

void CMainScene::replaceMapPopup(CCardShow& /*card*/) {
    notBuiltYet("popUp<CCardMapPopup>(kZScreen, card)");
}

void CMainScene::replaceCardMapACG(int /*cardId*/) {
    notBuiltYet("popUp<CCardMapACG>(kZCardObtained, cardId)");
}

void CMainScene::loadHelperData() {
    if (!getHelperData()) {
        setHelperData(std::make_shared<CHelperData>());
    }
}

void CMainScene::loadCardMapData() {
    if (!getNewCardMapData()) {
        notBuiltYet("setNewCardMapData(std::make_shared<CNewCardMapData>())");
    }
}

}  // namespace tavik
