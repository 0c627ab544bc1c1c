#include "core/NotBuiltYet.h"
#include "core/Ui.h"
#include "net/Connecter.h"

namespace tavik {

void CConnecter::onFriendList(CPackage&) {
    notBuiltYet("CNewFriendData::receivePlayerList(message), if the scene holds that data");
}

void CConnecter::onRecommendedPlayers(CPackage&) {
    notBuiltYet("CNewFriendData::receiveRecommendList(message), if the scene holds that data");
}

void CConnecter::onFriendRequests(CPackage&) {
    notBuiltYet("CNewFriendData::receiveApplyList(message), if the scene holds that data");
}

void CConnecter::onPlayerLineup(CPackage&) {
    notBuiltYet("CNewFriendData::receiveFriendFormationData(message), if the scene holds that data");
}

void CConnecter::onFriendHome(CPackage&) {
    notBuiltYet("CNewFriendData::receiveFriendHomeData(message), if the scene holds that data");
}

void CConnecter::onFriendRemoved(CPackage&) {
    notBuiltYet("CNewFriendData::receiveRemoveFriendState(message), if the scene holds that data");
}

void CConnecter::onFriendMessages(CPackage&) {
    notBuiltYet("CNewFriendData::receiveData(message), if the scene holds that data");
}

void CConnecter::onMessageLeft(CPackage&) {
    notBuiltYet("CNewFriendData::leaveMassageRenewManage(message), if the scene holds that data");
}

void CConnecter::onFriendshipAsked(CPackage&) {
    prompt(text("FRIEND_FSHYQQ"));
}

void CConnecter::onFriendReward(CPackage& message) {
    ApFriendReward(message);
    ReqPlayerData();
}

void CConnecter::onFriendRequestAnswered(CPackage&) {
    notBuiltYet("CApplyListUi::renewUi(), if shown");
}

}  // namespace tavik
