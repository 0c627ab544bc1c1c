/*
 * Carries a stage advance through its replies in one shared object. The caller first states the
 * type and supplies the material's key; the preview reply then fills in the gains and cost and
 * opens the screen, and the result reply updates the record, plays the animation and removes the
 * material.
 */
#include "cards/AdvanceData.h"

#include "cards/CardAdvance.h"
#include "core/MainScene.h"
#include "data/AppDataRecive.h"
#include "data/Backpacks.h"
#include "net/Request.h"

namespace tavik {
namespace {

void playResult() {
    if (CCardAdvance* screen = scene().getCardAdvance()) {
        screen->cartoon();
    }
}

}  // namespace

CAdvanceData* CAdvanceData::Get() {
    static CAdvanceData data;
    return &data;
}

void CAdvanceData::expect(AdvanceTarget type, GrowthEntrance entrance) {
    m_type = type;
    m_entrance = entrance;
}

void CAdvanceData::receiveAdvance(CPackage& in) {
    m_advancedKey = in.u16();
    in.u16();  // nothing shows this value
    m_cost = in.u32();
    m_gains[0] = in.u16();
    m_gains[1] = in.u16();
    // The packet's length depends on the type given to expect: a card has three gains, a piece of
    // equipment two. A stale type would leave the reader at the wrong place.
    m_gains[2] = isCard() ? in.u16() : 0;
    scene().loadCardAdvance();
}

void CAdvanceData::receiveCardStage(CPackage& in) const {
    const int key = in.u16();
    // If the card is no longer held, the rest of its data stays unread, but the animation and the
    // removal of the material still follow.
    if (CARDDATA* card = getCardDataFromPackage(key)) {
        CAppDataRecive::receiveCardData(in, *card);
        requestCardInfoUpdata(key);
    }
    playResult();
    removeCardFromPackage(m_materialKey, true);
}

void CAdvanceData::receiveEquipStage(CPackage& in) const {
    request(Request::Formation).sendAndWait();
    if (EQUIPDATA* piece = getEquipDataFromPackage(in.u16())) {
        piece->mainValue = in.u16();
        piece->secondValue = in.u16();
        piece->price = in.u32();
        piece->stage = in.u8();
    }
    playResult();
    delEquipDataByIdx(m_materialKey);
}

}  // namespace tavik
