#include <utility>

#include "core/MainScene.h"
#include "core/NotBuiltYet.h"
#include "data/AppDataRecive.h"
#include "data/Backpacks.h"
#include "lineup/HelperData.h"
#include "net/Connecter.h"
#include "net/ReplyFlags.h"
#include "net/Request.h"

namespace tavik {

void CConnecter::onFormation(CPackage& message) {
    ApTeamInfoPackage(message);
    if (std::exchange(g_bIsUpdataPlayerData, false)) {
        ReqPlayerData();
    }
}

void CConnecter::onHelpers(CPackage& message) {
    scene().loadHelperData();
    scene().shareHelperData()->receiveData(message);
}

void CConnecter::receiveCardDataUpdata(CPackage& message) {
    for (const int key : message.untilZero<std::uint16_t>()) {
        CARDDATA* held = getCardDataFromPackage(key);
        CARDDATA card = held ? *held : CARDDATA();
        CAppDataRecive::receiveCardData(message, card);
        if (held && !message.overrun()) {
            // The status stays, or a helper would count as idle and could be given up.
            CAppDataRecive::supplementMsgFromCardXML(card, false);
            *held = std::move(card);
        }
    }
}

void CConnecter::onCardUpdates(CPackage& message) {
    receiveCardDataUpdata(message);
    if (const auto data = scene().shareHelperData()) {
        data->renewCardBack();
    }
    if (!scene().getEntourage()) {
        request(Request::Formation).send();
    }
}

void CConnecter::CardMapPackage(CPackage&) {
    notBuiltYet("CConnecter::CardMapPackage");
}

void CConnecter::CardComposite(CPackage&) {
    notBuiltYet("CConnecter::CardComposite");
}

}  // namespace tavik
