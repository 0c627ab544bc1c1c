/*
 * Opens the shop's screens for the scene: the shop frame and the goods list through switchTo, the
 * tabs, dialogs and the draw show through popUp with a depth. The three tab openers first remove
 * the tab of the same kind, so that a repeated call replaces it instead of stacking a second one
 * on top.
 */
#include "core/SceneProcedures.h"
#include "shop/GoodsList.h"
#include "shop/Pay.h"
#include "shop/PayType.h"
#include "shop/PrestigeShop.h"
#include "shop/ShopCardHintFrame.h"
#include "shop/ShopForPumpCard.h"
#include "shop/ShopForPumpCardAni.h"
#include "shop/ShopManage.h"
#include "shop/Store.h"
#include "shop/StoreBuy.h"

namespace tavik {

void CMainScene::shopManage(ShopTab tab) {
    switchTo<CShopManage>(tab);
}

void CMainScene::replaceShopMainUI() {
    removeNode(getShopForPumpCard());
    popUp<CShopForPumpCard>(kZScreen);
}

void CMainScene::playAnimation() {
    popUp<CShopForPumpCardAni>(kZList);
}

void CMainScene::replaceStoreUI() {
    removeNode(getStore());
    popUp<CStore>(kZScreen);
}

void CMainScene::replaceStoreBuy(int goodsId) {
    popUp<CStoreBuy>(kZDialog, goodsId);
}

void CMainScene::exchangePrestige() {
    removeNode(getPrestigeShop());
    popUp<CPrestigeShop>(kZScreen);
}

void CMainScene::replacePay(const CPayDataList& offers) {
    switchTo<CGoodsList>(offers);
}

void CMainScene::replacePay(float price, int amount, const std::string& description, const std::string& orderId,
                            PayKind kind) {
    // Cleared before the kind is looked at, so a kind that opens no window here also leaves the
    // pointer null.
    setPay(nullptr);
    if (kind == PayKind::Standard || kind == PayKind::Qoz) {
        popUp<CPay>(kZScreen, price, amount, description, orderId, kind);
    } else if (kind == PayKind::Velsa) {
        // This kind's window takes neither the description nor the order id.
        popUp<CPay>(kZScreen, price, amount, kind);
    }
}

void CMainScene::replacePayType(int value) {
    popUp<CPayType>(kZScreen, value);
}

}  // namespace tavik
