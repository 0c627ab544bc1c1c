#include <utility>

#include "core/MainScene.h"
#include "core/NotBuiltYet.h"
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

void CConnecter::onHelpers(CPackage&) {
    scene().loadHelperData();
    notBuiltYet("CHelperData::receiveData(message)");
}

void CConnecter::receiveCardDataUpdata(CPackage&) {
    notBuiltYet("CConnecter::receiveCardDataUpdata");
}

void CConnecter::onCardUpdates(CPackage& message) {
    receiveCardDataUpdata(message);
    notBuiltYet("CHelperData::renewCardBack(), if the scene holds that data");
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
