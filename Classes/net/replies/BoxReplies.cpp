/*
 * Feeds the box shop's replies into one data object shared through the scene. The board reply sets
 * that object up, and the other handlers only update it, doing nothing when it is absent. Opening
 * a box also starts the board's animation if the board is on screen.
 */
#include "core/MainScene.h"
#include "net/Connecter.h"
#include "net/Package.h"
#include "shop/BoxListData.h"
#include "shop/BoxSystem.h"

namespace tavik {

void CConnecter::onBoxBoard(CPackage& message) {
    // This call comes first so that the shared data is there for the next line to fill.
    scene().boxStoreData();
    scene().shareBoxListData()->receiveBoxListData(message);
}

void CConnecter::onBoxOpened(CPackage& message) {
    if (const auto data = scene().shareBoxListData()) {
        // The result is stored before the animation starts, and is kept even when the board is
        // closed.
        data->setType(message.read<BoxResult>());
        if (CBoxSystem* board = scene().getBoxSystem()) {
            board->cartoon();
        }
    }
}

void CConnecter::onBoxExchangeMade(CPackage& message) {
    if (const auto data = scene().shareBoxListData()) {
        // An exchange that the board did not offer must not wrap the count round.
        if (auto& left = data->getExhcangeList(); left > 0) {
            --left;
        }
        // The count is already lowered when the rest of the reply is taken in.
        data->receiveExchangeUpData(message);
    }
}

void CConnecter::onBoxMerchant(CPackage& message) {
    if (const auto data = scene().shareBoxListData()) {
        data->receiveBoxShopData(message);
    }
}

void CConnecter::onBoxExchange(CPackage& message) {
    if (const auto data = scene().shareBoxListData()) {
        data->receiveExchange(message);
    }
}

void CConnecter::onBoxPointsOffers(CPackage& message) {
    if (const auto data = scene().shareBoxListData()) {
        data->receiveExchangeKey(message);
    }
}

void CConnecter::onTodaysBoxShop(CPackage& message) {
    if (const auto data = scene().shareBoxListData()) {
        data->receiveTodatShopData(message);
    }
}

void CConnecter::onTodaysBoxExchanges(CPackage& message) {
    if (const auto data = scene().shareBoxListData()) {
        data->receiveTodayExchangeData(message);
    }
}

}  // namespace tavik
