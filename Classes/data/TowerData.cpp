/*
 * Reads the tower's replies, field by field in wire order, into three records: the climb, the
 * current floor and the buffs on offer. Buying a buff takes two steps: the buyer sets pendingCost
 * and buyPending, and updateAddition later settles them against the floor's stars.
 */
#include "data/TowerData.h"

#include <utility>

#include "core/Saturating.h"
#include "net/Package.h"

namespace tavik {

CTowerData* CTowerData::Get() {
    static CTowerData data;
    return &data;
}

void CTowerData::copyPackage(CPackage& in) {
    m_main.firstStarFigure = in.u16();
    m_main.secondStarFigure = in.u16();
    m_main.floor = in.u16();
    m_main.entriesUsed = in.u8();
    m_main.entriesAllowed = in.u8();
    m_main.climbing = in.u8();
    copyBonuses(in);
}

void CTowerData::copyTowerCellPackage(CPackage& in) {
    m_floor.stars = in.u16();
    m_floor.secondStarFigure = in.u16();
    m_floor.thirdFigure = in.u16();
    m_floor.byteFigure = in.u8();
    m_floor.floor = in.u16();
    for (auto& opponent : m_floor.opponents) {
        opponent.shownValue = in.u8();
        opponent.code = in.u8();
        opponent.portrait = in.text(kIconWidth);
    }
    // Only a byte of exactly 1 sets one of these flags.
    m_floor.continuePending = in.u8() == 1;
    m_floor.offerPending = in.u8() == 1;
    m_floor.awardPending = in.u8() == 1;
}

void CTowerData::copyTowerBuffPackage(CPackage& in) {
    m_buffs.freeFlag = in.u8();
    m_buffs.spareFigure = in.u16();
    for (auto& offer : m_buffs.offers) {
        offer.kind = in.u8();
        offer.percent = in.u16();
    }
}

void CTowerData::updateAddition(CPackage& in) {
    copyBonuses(in);
    // A repeated or unasked confirmation pays nothing, and the stars stop at none.
    if (std::exchange(buyPending, false)) {
        // With 10 stars and a cost of 4 this leaves 6; buyPending is already cleared, so a second
        // confirmation leaves 6 too.
        m_floor.stars = subtractSaturated(m_floor.stars, static_cast<std::uint16_t>(pendingCost));
    }
}

// The values replace the old bonuses, so a purchase reply must carry totals, not increases.
void CTowerData::copyBonuses(CPackage& in) {
    m_main.attackBonus = in.u16();
    m_main.defenceBonus = in.u16();
    m_main.lifeBonus = in.u16();
}

}  // namespace tavik
