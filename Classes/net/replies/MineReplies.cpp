/*
 * Handles replies about the mine: the pits, their remaining time, the coins collected and the
 * final pit on offer. Data is stored before the screen that shows it is opened or asked for again.
 */
#include "core/MainScene.h"
#include "net/Connecter.h"
#include "net/Request.h"
#include "pvp/FinalPitPanel.h"
#include "pvp/OreData.h"

namespace tavik {

void CConnecter::OrePackage(CPackage& message) {
    COreData::Get()->copyPackage(message);
    scene().replaceOreUI();
}

void CConnecter::minePackage(CPackage& message) {
    // The byte names the pit. If it is unknown, the time is left unread.
    if (PITDATA* pit = COreData::Get()->findPit(message.u8())) {
        pit->secondsLeft = message.u32();
    }
}

void CConnecter::mineGetPackage(CPackage& message) {
    const std::uint32_t coins = message.u32();
    if (coins != 0) {
        COreData::Get()->setCoin(coins);
    }
    // Zero coins means no pit byte is read and the pit is reset to 0. The mine is requested again
    // in both cases.
    scene().setPitID(coins != 0 ? message.u8() : 0);
    request(Request::Mine).sendAndWait();
}

void CConnecter::onFinalPitOffer(CPackage& message) {
    scene().replaceFinalPit(message.u32());
}

void CConnecter::onFinalPitBought(CPackage& message) {
    if (CFinalPitPanel* panel = scene().getFinalPitPanel(); panel && message.u8() == 1) {
        panel->setRefrush(true);
        panel->playOpenEffect();
    }
}

}  // namespace tavik
