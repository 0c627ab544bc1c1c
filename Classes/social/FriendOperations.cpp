/*
 * Opens the friends screen, its three lists and the message panel on the main scene, and creates
 * the friend store they read from.
 */
#include "core/SceneProcedures.h"
#include "social/ApplyListUi.h"
#include "social/FriendLeaveMessage.h"
#include "social/FriendManage.h"
#include "social/NewFriendData.h"
#include "social/PlayerListUi.h"
#include "social/RecommendListUi.h"

namespace tavik {

void CMainScene::replaceFriendManage() {
    switchTo<CFriendManage>();
}

void CMainScene::loadPlayerListUi() {
    popUp<CPlayerListUi>(kZList);
}

void CMainScene::loadRecommendListUi() {
    popUp<CRecommendListUi>(kZList);
}

void CMainScene::loadApplyListUi() {
    popUp<CApplyListUi>(kZList);
}

void CMainScene::friendMessage(int friendId) {
    popUp<CFriendLeaveMessage>(kZMessagePanel, friendId);
}

// Leaves an existing store alone, so it can be called before each use without losing loaded lists.
void CMainScene::friendData() {
    if (!getNewFriendData()) {
        setNewFriendData(std::make_shared<CNewFriendData>());
    }
}

}  // namespace tavik
