#include "core/MainScene.h"
#include "core/NotBuiltYet.h"
#include "net/Connecter.h"

namespace tavik {

void CConnecter::onDrawOffers(CPackage&) {
    notBuiltYet("CAppDataRecive::recShopPumpCardData(message)");
    scene().replaceShopMainUI();
}

void CConnecter::onCardsDrawn(CPackage&) {
    notBuiltYet("CAppDataRecive::recPumpCardGainData(message)");
    notBuiltYet("CShopForPumpCard::recGainDataCall(), if shown");
}

void CConnecter::onPrestigeShop(CPackage&) {
    scene().exchangePrestige();
    notBuiltYet("CPrestigeShop::receiveData(message), if shown");
}

void CConnecter::replacePayList(CPackage&) {
    notBuiltYet("CConnecter::replacePayList");
}

void CConnecter::getOrderId(CPackage&) {
    notBuiltYet("CConnecter::getOrderId");
}

}  // namespace tavik
