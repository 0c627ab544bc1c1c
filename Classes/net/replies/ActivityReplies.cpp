/*
 * Handles the replies for events and daily activities. Each handler either passes the whole
 * message to the data object or panel concerned, or reads a few fields itself and opens a screen
 * with them. Fields must be read in the order they arrive, since each read moves on through the
 * message. Replies that open a feature create its data or panel first, while follow-up replies
 * update only what is still there.
 */
#include "core/MainScene.h"
#include "data/ActivityData.h"
#include "data/AppDataRecive.h"
#include "data/User.h"
#include "events/BurnThurification.h"
#include "events/GatherCowry.h"
#include "events/LuckDialData.h"
#include "events/RefineGoods.h"
#include "events/VipGiftBagcheck.h"
#include "net/Connecter.h"
#include "net/PageBound.h"
#include "net/Request.h"

namespace tavik {

void CConnecter::ApActivityMapPackage(CPackage& message) {
    auto& activities = *CActivityData::Get();
    activities.copyPackage(message);
    // The flag comes after the entries, so it can be read only once copyPackage has consumed them.
    if (askForNextPage(Reply::ActivityDungeons, message.flag())) {
        // The next page is asked for under the category held in the activity data; the list is
        // shown only after the final page.
        request(Request::ActivityDungeons).u32(activities.category).sendAndWait();
    } else {
        scene().replaceHuodongListNew();
    }
}

void CConnecter::onGiftPreview(CPackage& message) {
    // Loading goes first, because the next line needs the panel to receive the data.
    scene().loadVipGiftInfo();
    scene().getVipGiftBagcheck()->receiveVipGiftBagData(message);
}

void CConnecter::onLuckyDial(CPackage& message) {
    scene().luckDialAllData();
    scene().shareLuckDialData()->receiveLuckData(message);
}

void CConnecter::onDialSpun(CPackage& message) {
    // The result of a spin has nowhere to go once the dial's data is gone, so the message is then
    // dropped.
    if (const auto data = scene().shareLuckDialData()) {
        data->receiveOtherData(message);
    }
}

void CConnecter::onDialTicketCompounded(CPackage& message) {
    if (const auto data = scene().shareLuckDialData()) {
        data->receivePieceLotteries(message);
    }
}

void CConnecter::onDailyGoods(CPackage& message) {
    CAppDataRecive::reEveryDayGoodsData(message);
}

void CConnecter::onIncense(CPackage& message) {
    // The fields are read into locals because C++ does not fix the order in which call arguments
    // are evaluated. Reading them inside the call could swap them.
    const bool doneToday = message.flag();
    const unsigned count = message.u8();
    const unsigned limit = message.u8();
    scene().loadBurnIncense(doneToday, count, limit);
}

void CConnecter::onIncenseRefined(CPackage& message) {
    const int count = message.u8();
    const int limit = message.u8();
    // The treasure is asked for even when the panel was closed during the wait.
    if (message.flag()) {
        request(Request::ClaimIncenseGoods).sendAndWait();
    }
    // The panel is looked up only now and may be null; the counts are then dropped.
    if (CCRefineGoods* panel = scene().getRefineGoods()) {
        panel->renewUi(count, limit);
    }
}

void CConnecter::onPeachFeast(CPackage& message) {
    const int period = message.u8();
    const bool canClaim = message.flag();
    const bool claimed = message.flag();
    scene().loadBurnUi(period, canClaim, claimed);
}

void CConnecter::onPeachFeastClaimed(CPackage& message) {
    if (CBurnThurification* panel = scene().getBurnThurification()) {
        panel->upDataUi();
    }
    // Both values replace the player's old ones, stamina first as it arrives, and the display is
    // refreshed after both are set.
    player().stamina = message.u8();
    player().energy = message.u8();
    scene().upDataPlayerData();
}

void CConnecter::onCornucopia(CPackage& message) {
    // A panel that is already open is kept and refilled, so a repeated reply does not build a
    // second one.
    if (!scene().getGatherCowry()) {
        scene().replaceGatherCowry();
    }
    scene().getGatherCowry()->receivePack(message);
}

void CConnecter::onMoleGame(CPackage& message) {
    const std::uint8_t seconds = message.u8();
    const std::uint8_t hitsNeeded = message.u8();
    scene().replaceSusliks(seconds, hitsNeeded);
}

}  // namespace tavik
