#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"

namespace tavik {

void CMainScene::replaceFriendManage() {
    notBuiltYet("switchTo<CFriendManage>()");
}

void CMainScene::loadPlayerListUi() {
    notBuiltYet("popUp<CPlayerListUi>(kZList)");
}

void CMainScene::loadRecommendListUi() {
    notBuiltYet("popUp<CRecommendListUi>(kZList)");
}

void CMainScene::loadApplyListUi() {
    notBuiltYet("popUp<CApplyListUi>(kZList)");
}

void CMainScene::friendMessage(int /*friendId*/) {
    notBuiltYet("popUp<CFriendLeaveMessage>(kZMessagePanel, friendId)");
}

void CMainScene::friendData() {
    if (!getNewFriendData()) {
        notBuiltYet("setNewFriendData(std::make_shared<CNewFriendData>())");
    }
}

}  // namespace tavik
