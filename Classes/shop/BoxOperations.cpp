#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"
#include "shop/BoxFight.h"
#include "shop/BoxListData.h"
#include "shop/BoxMerchant.h"
#include "shop/BoxNoneStuff.h"
#include "shop/BoxShopBuyFrame.h"
#include "shop/BoxSystem.h"

namespace tavik {

void CMainScene::rePlaceBoxSystem() {
    showAfterFight(switchTo<CBoxSystem>(shareBoxListData()));
}

void CMainScene::loadBoxMerchant() {
    popUp<CBoxMerchant>(kZScreen);
}

void CMainScene::loadBoxExchangeShop() {
    notBuiltYet("popUp<CBoxExchangeShop>(kZScreen)");
}

void CMainScene::loadBoxNotOne() {
    popUp<CBoxNoneStuff>(kZScreen);
}

void CMainScene::loadBoxFightRequestUi() {
    popUp<CBoxFight>(kZScreen);
}

void CMainScene::loadBoxKeyChangeUi() {
    notBuiltYet("popUp<CMinuteExchange>(kZScreen)");
}

void CMainScene::loadBoxTodayList() {
    notBuiltYet("popUp<CBoxShopOrExchangeList>(kZScreen)");
}

void CMainScene::loadShopBuyFrame(const BOXSHOPDATA& offer, float maxAmount) {
    auto* frame = build<CBoxShopBuyFrame>();
    frame->buyGoodsFream(offer, maxAmount);
    show(frame);
}

void CMainScene::boxStoreData() {
    if (!getBoxListData()) {
        setBoxListData(std::make_shared<CBoxListData>());
    }
}

}  // namespace tavik
