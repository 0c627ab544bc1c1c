/*
 * Puts the arena and its ranking list on the main scene and creates the challengers' data the
 * first time it is needed.
 */
#include "core/SceneProcedures.h"
#include "pvp/ArenaManage.h"
#include "pvp/RankingList.h"

namespace tavik {
namespace {

constexpr int kRankingHolderPriority = 2;

}  // namespace

void CMainScene::replaceArena() {
    switchTo<CArenaManage>();
    loadOwedImproveFrame();
}

void CMainScene::loadDefierData() {
    if (!getDefierData()) {
        setDefierData(std::make_shared<CDefierData>());
    }
}

void CMainScene::replaceRankingList() {
    // Closing first makes a repeated request replace the open list, where a second holder would
    // otherwise lie over the first.
    closeRankingList();
    Layer* holder = plainLayer();
    addChild(holder);
    holder->claimTouches(kRankingHolderPriority);
    m_pRankingHolder = holder;
    holder->addChild(build<CRankingList>());
}

void CMainScene::closeRankingList() {
    setRankingList(nullptr);
    removeNode(std::exchange(m_pRankingHolder, nullptr));
}

}  // namespace tavik
