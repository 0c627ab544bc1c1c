#include "core/NotBuiltYet.h"
#include "net/Connecter.h"

namespace tavik {

void CConnecter::getGoodshuDispose(CPackage&) {
    notBuiltYet("CConnecter::getGoodshuDispose");
}

void CConnecter::receiveUpLvData(CPackage&) {
    notBuiltYet("CConnecter::receiveUpLvData");
}

void CConnecter::ApFriendReward(CPackage&) {
    notBuiltYet("CConnecter::ApFriendReward");
}

void CConnecter::newDailyReward(CPackage&) {
    notBuiltYet("CConnecter::newDailyReward");
}

void CConnecter::getVitData(CPackage&) {
    notBuiltYet("CConnecter::getVitData");
}

void CConnecter::getMsgNum(CPackage&) {
    notBuiltYet("CConnecter::getMsgNum");
}

void CConnecter::getWorldChatMsg(CPackage&) {
    notBuiltYet("CConnecter::getWorldChatMsg");
}

void CConnecter::SignInAwardData(CPackage&) {
    notBuiltYet("CConnecter::SignInAwardData");
}

void CConnecter::openServiceAwardData(CPackage&) {
    notBuiltYet("CConnecter::openServiceAwardData");
}

void CConnecter::levelAwardData(CPackage&) {
    notBuiltYet("CConnecter::levelAwardData");
}

void CConnecter::ApOpenReward() {
    notBuiltYet("CConnecter::ApOpenReward");
}

}  // namespace tavik
