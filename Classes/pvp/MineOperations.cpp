#include "core/SceneProcedures.h"
#include "data/MessageData.h"
#include "pvp/FinalPitPanel.h"
#include "pvp/OreUI.h"
#include "pvp/PlunderMessageUI.h"

namespace tavik {

void CMainScene::replaceOreUI() {
    switchTo<COreUI>();
}

void CMainScene::replaceFinalPit(std::uint32_t price) {
    // The request has no spinner, so its answer can come twice, or after the mine was left.
    if (getOreUI() && getOreUI()->isOnStage() && !getFinalPitPanel()) {
        popUp<CFinalPitPanel>(kZScreen, price);
        getOreUI()->setOreListLocked(true);
    }
}

void CMainScene::replacePlunderMessageUI() {
    popUp<CPlunderMessageUI>(kZMessagePanel);
}

void CMainScene::mailOrMessageData() {
    if (!getMessageData()) {
        setMessageData(std::make_shared<CMessageData>());
    }
}

}  // namespace tavik
