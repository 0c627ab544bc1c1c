/*
 * Gives the main scene its ways to open the box screens. Most are popups at one shared depth; the
 * board instead replaces the current screen through switchTo. Screens that take the box data are
 * given the shared pointer, so they work on the same lists.
 */
#include "core/SceneProcedures.h"
#include "shop/BoxExchangeShop.h"
#include "shop/BoxFight.h"
#include "shop/BoxListData.h"
#include "shop/BoxMerchant.h"
#include "shop/BoxNoneStuff.h"
#include "shop/BoxShopBuyFrame.h"
#include "shop/BoxShopOrExchangeList.h"
#include "shop/BoxSystem.h"
#include "shop/MinuteExchange.h"

namespace tavik {

void CMainScene::rePlaceBoxSystem() {
    showAfterFight(switchTo<CBoxSystem>(shareBoxListData()));
}

void CMainScene::loadBoxMerchant() {
    popUp<CBoxMerchant>(kZScreen);
}

void CMainScene::loadBoxExchangeShop() {
    popUp<CBoxExchangeShop>(kZScreen);
}

void CMainScene::loadBoxNotOne() {
    popUp<CBoxNoneStuff>(kZScreen);
}

void CMainScene::loadBoxFightRequestUi() {
    popUp<CBoxFight>(kZScreen);
}

void CMainScene::loadBoxKeyChangeUi() {
    popUp<CMinuteExchange>(kZScreen, shareBoxListData());
}

void CMainScene::loadBoxTodayList() {
    popUp<CBoxShopOrExchangeList>(kZScreen, shareBoxListData());
}

void CMainScene::loadShopBuyFrame(const BOXSHOPDATA& offer, float maxAmount) {
    // The frame is filled with the offer before it is shown, since building it alone gives it no
    // content.
    auto* frame = build<CBoxShopBuyFrame>();
    frame->buyGoodsFream(offer, maxAmount);
    show(frame);
}

void CMainScene::boxStoreData() {
    // Creates the data once; a later call keeps the lists and counters already held.
    if (!getBoxListData()) {
        setBoxListData(std::make_shared<CBoxListData>());
    }
}

}  // namespace tavik
