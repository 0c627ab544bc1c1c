/*
 * Handles replies from the card drawing tab, the prestige shop and the payment list. Drawn cards
 * and offers are stored whether or not their tab is open, while an order is passed on only if the
 * payment list is still there to describe the goods.
 */
#include "core/MainScene.h"
#include "data/AppDataRecive.h"
#include "net/Connecter.h"
#include "shop/GoodsList.h"
#include "shop/PrestigeShop.h"
#include "shop/ShopForPumpCard.h"
#include "shop/ShopManage.h"

namespace tavik {

void CConnecter::onDrawOffers(CPackage& message) {
    CAppDataRecive::recShopPumpCardData(message);
    // The frame is live before its first list arrives, and nothing else could remove the tab again.
    if (const CShopManage* frame = scene().getShopManage(); frame && frame->tab() == ShopTab::CardDrawing) {
        scene().replaceShopMainUI();
    }
}

void CConnecter::onCardsDrawn(CPackage& message) {
    CAppDataRecive::recPumpCardGainData(message);
    if (CShopForPumpCard* tab = scene().getShopForPumpCard()) {
        tab->recGainDataCall();
    }
}

void CConnecter::onPrestigeShop(CPackage& message) {
    // The shop is opened first because it parses the message itself.
    scene().exchangePrestige();
    if (CPrestigeShop* shop = scene().getPrestigeShop()) {
        shop->receiveData(message);
    }
}

void CConnecter::replacePayList(CPackage& message) {
    // Offers are added to the list of an open screen. Otherwise they are gathered in a new list,
    // and the screen is opened with it.
    if (CGoodsList* screen = scene().getGoodsList()) {
        return screen->payDataList().append(message);
    }
    CPayDataList offers;
    offers.append(message);
    scene().replacePay(offers);
}

void CConnecter::getOrderId(CPackage& message) {
    // The price arrives in hundredths, so 600 becomes 6.0. It is converted to float before the
    // division, which keeps the fraction: 650 gives 6.5.
    const float price = static_cast<float>(message.u32()) / 100;
    const std::string orderId = message.text(kDigestWidth);
    if (const CGoodsList* screen = scene().getGoodsList(); screen && !message.overrun()) {
        scene().replacePay(price, 0, screen->getGoodsDiscription(), orderId, PayKind::Standard);
    }
}

}  // namespace tavik
