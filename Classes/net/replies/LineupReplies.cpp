/*
 * Keeps the formation, helpers, held cards and the card handbook in step with the server. Card
 * updates change the stored cards first and then refresh what is derived from them, and a card
 * made from souls is fully read before anything is stored.
 */
#include <utility>

#include "cards/SoulPack.h"
#include "core/MainScene.h"
#include "data/AppDataRecive.h"
#include "data/Backpacks.h"
#include "lineup/CardMapPopup.h"
#include "lineup/HelperData.h"
#include "lineup/NewCardMapData.h"
#include "lineup/NewCardMapUi.h"
#include "net/Connecter.h"
#include "net/ReplyFlags.h"
#include "net/Request.h"

namespace tavik {

void CConnecter::onFormation(CPackage& message) {
    ApTeamInfoPackage(message);
    // The exchange reads the flag and clears it in one step, so one card level-up leads to one
    // request for player data, not one per formation reply.
    if (std::exchange(g_bIsUpdataPlayerData, false)) {
        ReqPlayerData();
    }
}

void CConnecter::onHelpers(CPackage& message) {
    scene().loadHelperData();
    scene().shareHelperData()->receiveData(message);
}

void CConnecter::receiveCardDataUpdata(CPackage& message) {
    // The message has no count; a key of zero ends the list.
    for (const int key : message.untilZero<std::uint16_t>()) {
        CARDDATA* held = getCardDataFromPackage(key);
        // A card that is not held is still parsed, into a blank one, so that reading resumes at
        // the next key. Working on a copy also keeps a held card intact if its record is cut
        // short.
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
    // The formation is not requested while the entourage screen is open.
    if (!scene().getEntourage()) {
        request(Request::Formation).send();
    }
}

void CConnecter::CardMapPackage(CPackage& message) {
    scene().loadCardMapData();
    scene().shareNewCardMapData()->receiveUiData(message);
}

void CConnecter::CardComposite(CPackage& message) {
    const int soulId = message.u16();
    const std::uint32_t soulsLeft = message.u32();
    const int key = message.u16();
    const CARDDATA card = readCard(message);
    // All fields sit in locals up to this point, so a truncated message changes neither the souls
    // nor the cards.
    if (message.overrun()) {
        return;
    }
    setSoulCount(soulId, soulsLeft);
    inputDataToCardPackage(card, key, true);

    CCardMapPopup* popup = scene().getCardMapPopup();
    // Without a popup the entry is null too, so one test covers both a closed popup and one
    // without an entry.
    if (HANDBOOK* entry = popup ? popup->handbook() : nullptr) {
        entry->owned = soulsLeft;
        popup->setButtonInvalid();
        scene().replaceCardMapACG(entry->cardId);
        popup->updataPatchNum();
    }
    if (CNewCardMapUi* pages = scene().getNewCardMapUi()) {
        pages->upDataSoulNumber();
    }
}

}  // namespace tavik
