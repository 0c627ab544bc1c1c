#include "core/MainScene.h"
#include "core/NotBuiltYet.h"
#include "data/ActivityData.h"
#include "data/AppDataRecive.h"
#include "data/User.h"
#include "net/Connecter.h"
#include "net/Request.h"

namespace tavik {

void CConnecter::ApActivityMapPackage(CPackage& message) {
    auto& activities = *CActivityData::Get();
    activities.copyPackage(message);
    if (message.flag()) {
        request(Request::ActivityDungeons).u32(activities.category).sendAndWait();
    } else {
        scene().replaceHuodongListNew();
    }
}

void CConnecter::onGiftPreview(CPackage&) {
    scene().loadVipGiftInfo();
    notBuiltYet("CVipGiftBagcheck::receiveVipGiftBagData(message)");
}

void CConnecter::onLuckyDial(CPackage&) {
    scene().luckDialAllData();
    notBuiltYet("CLuckDialData::receiveLuckData(message)");
}

void CConnecter::onDialSpun(CPackage&) {
    notBuiltYet("CLuckDialData::receiveOtherData(message), if the scene holds that data");
}

void CConnecter::onDialTicketCompounded(CPackage&) {
    notBuiltYet("CLuckDialData::receivePieceLotteries(message), if the scene holds that data");
}

void CConnecter::onDailyGoods(CPackage& message) {
    CAppDataRecive::reEveryDayGoodsData(message);
}

void CConnecter::onIncense(CPackage& message) {
    const bool doneToday = message.flag();
    const unsigned count = message.u8();
    const unsigned limit = message.u8();
    scene().loadBurnIncense(doneToday, count, limit);
}

void CConnecter::onIncenseRefined(CPackage&) {
    notBuiltYet("CCRefineGoods::renewUi(message), if shown");
}

void CConnecter::onPeachFeast(CPackage& message) {
    const int period = message.u8();
    const bool canClaim = message.flag();
    const bool claimed = message.flag();
    scene().loadBurnUi(period, canClaim, claimed);
}

void CConnecter::onPeachFeastClaimed(CPackage& message) {
    notBuiltYet("CBurnThurification::upDataUi(), if shown");
    player().stamina = message.u8();
    player().energy = message.u8();
    scene().upDataPlayerData();
}

void CConnecter::onCornucopia(CPackage&) {
    if (!scene().getGatherCowry()) {
        scene().replaceGatherCowry();
    }
    notBuiltYet("CGatherCowry::receivePack(message), if shown");
}

void CConnecter::onMoleGame(CPackage& message) {
    const std::uint8_t seconds = message.u8();
    const std::uint8_t hitsNeeded = message.u8();
    scene().replaceSusliks(seconds, hitsNeeded);
}

}  // namespace tavik
