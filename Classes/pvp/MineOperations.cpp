#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"

namespace tavik {

void CMainScene::replaceOreUI() {
    notBuiltYet("switchTo<COreUI>()");
}

void CMainScene::replaceFinalPit(std::uint32_t /*price*/) {
    notBuiltYet("popUp<CFinalPitPanel>(kZScreen, price)");
    notBuiltYet("COreUI, if shown: setFlagTouchMove(true) on its pit list, m_bIsBack = true");
}

void CMainScene::replacePlunderMessageUI() {
    notBuiltYet("popUp<CPlunderMessageUI>(kZMessagePanel)");
}

void CMainScene::mailOrMessageData() {
    if (!getMessageData()) {
        notBuiltYet("setMessageData(std::make_shared<CMessageData>())");
    }
}

}  // namespace tavik
