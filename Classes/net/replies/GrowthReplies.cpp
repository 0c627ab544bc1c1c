/*
 * Handles replies about making cards, equipment and skills stronger. The usual path is to let a
 * data class parse the message first and then tell the matching screen, if it is open, to show the
 * result. The data is therefore stored even when the player has already left the screen. Some
 * replies lead to a follow-up request, so that card details, the formation or the player's figures
 * catch up with the change.
 */
#include "cards/AddPotential.h"
#include "cards/AdvanceData.h"
#include "cards/AdvancedLayer.h"
#include "cards/SkillUpgrade.h"
#include "cards/TrainLayer.h"
#include "cards/UpgradeLayer.h"
#include "core/MainScene.h"
#include "data/AppDataRecive.h"
#include "data/Backpacks.h"
#include "net/Connecter.h"
#include "net/ReplyFlags.h"
#include "net/Request.h"

namespace tavik {

void CConnecter::ApCardTrainPackage(CPackage& message) {
    CAppDataRecive::recCardTrainData(message);
    if (CTrainLayer* screen = scene().getTrainLayer()) {
        screen->trainConfirm();
    }
}

void CConnecter::ApCardUpgradePackage(CPackage& message) {
    CAppDataRecive::recCardUpgradeData(message);
    if (CUpgradeLayer* screen = scene().getUpgradeLayer()) {
        screen->upgradeConfirm();
    }
}

void CConnecter::onCardLevelledUp(CPackage& message) {
    ApCardUpgradePackage(message);
    // The flag is picked up by onFormation, which clears it and requests the player data. The
    // refresh thus waits for the next formation reply.
    g_bIsUpdataPlayerData = true;
}

void CConnecter::onCardQualityPreview(CPackage& message) {
    CAppDataRecive::recCardAdcancedUIData(message);
    // The parser fills this shared instance, so it must run before the three values are read from
    // it.
    const CardAdvancedUIData& offer = *CardAdvancedUIData::instance();
    scene().replaceAdvanced(offer.cardKey, offer.entrance, offer.cardIdAfter);
}

void CConnecter::ApCardUpQualityPackage(CPackage& message) {
    // Fetched ahead of the flag because both outcomes report to it. A successful upgrade is stored
    // even without the screen.
    CAdvancedLayer* screen = scene().getAdvancedLayer();
    if (!message.flag()) {
        if (screen) {
            screen->upQualityRefused();
        }
        return;
    }
    const int cardKey = message.u16();
    CAppDataRecive::recCardAdcancedData(message, cardKey);
    if (screen) {
        screen->upQualityConfirm();
    }
    requestCardInfoUpdata(cardKey);
}

void CConnecter::ApAddPotentialPkg_(CPackage& message) {
    const bool success = message.flag();
    const int cardKey = message.u16();
    const int potential = message.u16();
    int used = 0;
    // The number of items used is known only to the popup, so it is taken before the layer is
    // cleared. If the popup is gone, the count stays 0.
    if (CAddPotential* popup = scene().getAddPotential()) {
        used = popup->getUseCount();
        popup->clearLayer();
    }
    if (success) {
        if (CARDDATA* card = getCardDataFromPackage(cardKey)) {
            card->potential = potential;
        }
        upDataGoodsById(CAddPotential::kGoodsId, used);
    }
    // The old training screen is removed and its pointer cleared before a new one is made, so the
    // scene never keeps a pointer to a removed node. This happens after a failure as well.
    removeNode(scene().getTrainLayer());
    scene().setTrainLayer(nullptr);
    scene().replaceTrain(cardKey, GrowthEntrance::Lineup);
    prompt(success ? format("J_QLTSZ%", potential) : text("J_SHIYONGSB"));
}

void CConnecter::onAdvancePreview(CPackage& message) {
    CAdvanceData::Get()->receiveAdvance(message);
}

void CConnecter::onCardAdvanced(CPackage& message) {
    CAdvanceData::Get()->receiveCardStage(message);
}

void CConnecter::onEquipAdvanced(CPackage& message) {
    CAdvanceData::Get()->receiveEquipStage(message);
}

void CConnecter::onSkillUpgradePreview(CPackage& message) {
    scene().replaceSkillUpGrade(message);
}

void CConnecter::ApSkillUpPackage(CPackage& message) {
    CSkillUpgrade* screen = scene().getSkillUpgrade();
    if (!screen) {
        return;
    }
    screen->receptionData(message);
    // A positive owner key means the skill belongs to a card, and then the formation is fetched
    // again. A skill without an owner needs no such request.
    if (const SKILLDATA* skill = screen->getUpgradeSkill(); skill && skill->ownerKey > 0) {
        request(Request::Formation).sendAndWait();
    }
}

}  // namespace tavik
