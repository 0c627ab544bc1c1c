#include "core/MainScene.h"
#include "core/NotBuiltYet.h"
#include "net/Connecter.h"

namespace tavik {

void CConnecter::onBoxBoard(CPackage&) {
    scene().boxStoreData();
    notBuiltYet("CBoxListData::receiveBoxListData(message)");
}

void CConnecter::onBoxOpened(CPackage&) {
    notBuiltYet("CBoxListData::setType(message.u8()), if the scene holds that data");
    notBuiltYet("CBoxSystem::cartoon(), if shown");
}

void CConnecter::onBoxExchangeMade(CPackage&) {
    notBuiltYet("CBoxListData::getExhcangeList() less 1, then receiveExchangeUpData(message), if held");
}

void CConnecter::onBoxMerchant(CPackage&) {
    notBuiltYet("CBoxListData::receiveBoxShopData(message), if the scene holds that data");
}

void CConnecter::onBoxExchange(CPackage&) {
    notBuiltYet("CBoxListData::receiveExchange(message), if the scene holds that data");
}

void CConnecter::onBoxPointsOffers(CPackage&) {
    notBuiltYet("CBoxListData::receiveExchangeKey(message), if the scene holds that data");
}

void CConnecter::onTodaysBoxShop(CPackage&) {
    notBuiltYet("CBoxListData::receiveTodatShopData(message), if the scene holds that data");
}

void CConnecter::onTodaysBoxExchanges(CPackage&) {
    notBuiltYet("CBoxListData::receiveTodayExchangeData(message), if the scene holds that data");
}

}  // namespace tavik
