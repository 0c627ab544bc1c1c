#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"

namespace tavik {
namespace {

constexpr int kRankingHolderPriority = 2;

}  // namespace

void CMainScene::replaceArena() {
    notBuiltYet("switchTo<CArenaManage>()");
    loadOwedImproveFrame();
}

void CMainScene::loadDefierData() {
    if (!getDefierData()) {
        notBuiltYet("setDefierData(std::make_shared<CDefierData>())");
    }
}

void CMainScene::replaceRankingList() {
    closeRankingList();
    Layer* holder = plainLayer();
    addChild(holder);
    holder->claimTouches(kRankingHolderPriority);
    m_pRankingHolder = holder;
    notBuiltYet("holder->addChild(build<CRankingList>())");
}

void CMainScene::closeRankingList() {
    setRankingList(nullptr);
    removeNode(std::exchange(m_pRankingHolder, nullptr));
}

}  // namespace tavik
