/*
 * Offers the tower's buffs as a row of cards and sends the one that is taken. The offer is copied
 * once at init, and each card gets a live button if the offer is free or the stars suffice, else a
 * grey picture. A purchase leaves its cost and a pending flag in CTowerData before the request
 * goes out. When the popup goes away through deleteThis, it tells the tower layer to carry on with
 * the climb that had waited for it.
 */
#include "stages/TowerBuffUI.h"

#include "battle/FlapLable.h"
#include "core/MainScene.h"
#include "net/Request.h"
#include "stages/StageRules.h"
#include "stages/TowerLayer.h"
#include "stages/TowerLook.h"

namespace tavik {
namespace {

constexpr int kPriority = -129;
constexpr int kPaid = 0;
constexpr int kFree = 1;

void addPictures(Node* card, Stat stat) {
    constexpr std::array kEffects{"effect/gongjibuff.png", "effect/fangyubuff.png", "effect/jiaxuebuff.png"};
    constexpr std::array kIcons{"ui/attack.png", "ui/defense.png", "ui/life.png"};
    if (stat != Stat::None) {
        // Counts from Stat::Attack, so the enum must run attack, defence, life without a gap to
        // match both arrays. Stat::None has no picture and must not get here.
        const int index = static_cast<int>(stat) - static_cast<int>(Stat::Attack);
        place(card, sprite(kEffects[index]), {78, 232}, {.scale = 0.75f});
        place(card, sprite(kIcons[index]), {78, 175});
    }
}

}  // namespace

bool CTowerBuffUI::init() {
    Layer::init();
    getData();
    loadStaticUI();
    return true;
}

void CTowerBuffUI::loadStaticUI() {
    addTitle(openModal(sprite("ui/tipsBg.png"), {.priority = kPriority, .at = {480, 290}, .fadeDim = false}),
             text("TOWER_15"));
    for (int index = 0; index < std::ssize(m_offer.offers); ++index) {
        addCell(index);
    }
}

void CTowerBuffUI::addCell(int index) {
    const TowerBuff& buff = m_offer.offers[index];
    // The cards are centred 165 apart, at 100, 265 and 430.
    Node* card = place(frame(), nineSlice("ui/promptBoxBg1.png", {150, 300}), {165 * index + 100, 200});
    place(card, CFlapLable::Create(strFormat("%d%%", buff.percent), kDamageFont), {78, 130}, {.scale = 0.75f});
    addPictures(card, buff.stat());
    addBuyControl(card, buff);
    place(card, sprite("tollgate/star2.png"), {78, 25}, {.scale = 0.5f});
    addTowerText(card, format("TOWER_16", m_offer.freeFlag == kFree ? 0 : towerBuffCost(buff.percent)), {260, 10});
}

void CTowerBuffUI::addBuyControl(Node* card, const TowerBuff& buff) {
    const bool affordable = CTowerData::Get()->GetTowerCellData().stars >= towerBuffCost(buff.percent);
    if (affordable || m_offer.freeFlag == kFree) {
        place(card, getButton({"ui/plusGreen.png"}, [this, buff] { addBuff(buff); }, {.priority = kPriority}),
              {78, affordable ? 77 : 80});
        // One button on any card is enough to keep a touch from dismissing the popup.
        m_canBuy = true;
    } else {
        place(card, graySprite("ui/plusGreen.png"), {78, 80});
    }
}

void CTowerBuffUI::addBuff(const TowerBuff& buff) {
    if (m_offer.freeFlag == kFree || m_offer.freeFlag == kPaid) {
        // The request carries the flag, kind and percentage but no price, so the cost is noted
        // here before it is sent.
        CTowerData::Get()->pendingCost = m_offer.freeFlag == kFree ? 0 : towerBuffCost(buff.percent);
    }
    CTowerData::Get()->buyPending = true;
    request(Request::BuyTowerBuff).u8(m_offer.freeFlag).u8(buff.kind).u16(buff.percent).sendAndWait();
}

// With nothing to buy there would be no way out.
void CTowerBuffUI::ccTouchEnded(const Touch&) {
    if (!m_canBuy) {
        deleteThis();
    }
}

void CTowerBuffUI::deleteThis() {
    // Removal may free this object, so the lines below read none of its fields. The scene's
    // pointer is cleared before the tower moves on.
    removeFromParent();
    scene().setTowerBuffUI(nullptr);
    if (CTowerLayer* floors = scene().getTowerLayer()) {
        floors->moveTower();
    }
}

}  // namespace tavik
