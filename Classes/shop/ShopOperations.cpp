#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"

namespace tavik {

void CMainScene::shopManage(ShopTab /*tab*/) {
    notBuiltYet("switchTo<CShopManage>(tab)");
}

void CMainScene::replaceShopMainUI() {
    notBuiltYet("popUp<CShopForPumpCard>(kZScreen)");
}

void CMainScene::playAnimation() {
    notBuiltYet("popUp<CShopForPumpCardAni>(kZList)");
}

void CMainScene::replaceStoreUI() {
    notBuiltYet("popUp<CStore>(kZScreen)");
}

void CMainScene::replaceStoreBuy(int /*goodsId*/) {
    notBuiltYet("popUp<CStoreBuy>(kZDialog, goodsId)");
}

void CMainScene::exchangePrestige() {
    notBuiltYet("popUp<CPrestigeShop>(kZScreen)");
}

void CMainScene::replacePay(const CPayDataList& /*offers*/) {
    notBuiltYet("switchTo<CGoodsList>(offers)");
}

void CMainScene::replacePay(float /*price*/, int /*amount*/, const std::string& /*description*/,
                            const std::string& /*orderId*/, PayKind kind) {
    setPay(nullptr);
    if (kind == PayKind::Standard || kind == PayKind::Qoz) {
        notBuiltYet("popUp<CPay>(kZScreen, price, amount, description, orderId, kind)");
    } else if (kind == PayKind::Velsa) {
        notBuiltYet("popUp<CPay>(kZScreen, price, amount, kind)");
    }
}

void CMainScene::replacePayType(int /*value*/) {
    notBuiltYet("popUp<CPayType>(kZScreen, value)");
}

}  // namespace tavik
