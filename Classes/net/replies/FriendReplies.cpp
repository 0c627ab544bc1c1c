/*
 * Routes friend messages either to the shared friend data or straight to the screen that shows the
 * outcome. Handlers that bring lists or records go through one helper, which does nothing while no
 * friend data exists. The others show a prompt, book a gift or refresh the open request list.
 */
#include "core/MainScene.h"
#include "core/Ui.h"
#include "net/Connecter.h"
#include "social/ApplyListUi.h"
#include "social/NewFriendData.h"

namespace tavik {
namespace {

// The member pointer picks which parser reads the message. The pointer held in data lasts for the
// whole call, so the friend data cannot vanish while its own parser is running.
void handToFriendData(void (CNewFriendData::*receive)(CPackage&), CPackage& message) {
    if (const auto data = scene().shareNewFriendData()) {
        (*data.*receive)(message);
    }
}

}  // namespace

void CConnecter::onFriendList(CPackage& message) {
    handToFriendData(&CNewFriendData::receivePlayerList, message);
}

void CConnecter::onRecommendedPlayers(CPackage& message) {
    handToFriendData(&CNewFriendData::receiveRecommendList, message);
}

void CConnecter::onFriendRequests(CPackage& message) {
    handToFriendData(&CNewFriendData::receiveApplyList, message);
}

void CConnecter::onPlayerLineup(CPackage& message) {
    handToFriendData(&CNewFriendData::receiveFriendFormationData, message);
}

void CConnecter::onFriendHome(CPackage& message) {
    handToFriendData(&CNewFriendData::receiveFriendHomeData, message);
}

void CConnecter::onFriendRemoved(CPackage& message) {
    handToFriendData(&CNewFriendData::receiveRemoveFriendState, message);
}

void CConnecter::onFriendMessages(CPackage& message) {
    handToFriendData(&CNewFriendData::receiveData, message);
}

void CConnecter::onMessageLeft(CPackage& message) {
    handToFriendData(&CNewFriendData::leaveMassageRenewManage, message);
}

void CConnecter::onFriendshipAsked(CPackage&) {
    prompt(text("FRIEND_FSHYQQ"));
}

void CConnecter::onFriendReward(CPackage& message) {
    ApFriendReward(message);
    // This runs after a refused gift too, since ApFriendReward returns nothing that would tell the
    // two outcomes apart.
    ReqPlayerData();
}

void CConnecter::onFriendRequestAnswered(CPackage&) {
    if (CApplyListUi* requests = scene().getCApplyListUi()) {
        requests->renewUi();
    }
}

}  // namespace tavik
