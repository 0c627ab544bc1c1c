/*
 * Stores the answers to the card growth requests, mostly in a cache of their own that the screens
 * read afterwards. Training and the promotion preview stop there. A level-up and a skill upgrade
 * go on to ask the server for fresh data, while potential and promotion write straight into the
 * records of the packs.
 */
#include "data/GrowthData.h"

#include "data/AppDataRecive.h"
#include "data/Backpacks.h"
#include "data/ItemTables.h"
#include "net/Request.h"

namespace tavik {

void CAppDataRecive::recCardTrainData(CPackage& in) {
    auto& training = *CCardTrainData::forceInstance();
    training.result = in.flag();
    training.cardId = in.u16();
    training.cardKey = in.u16();
    // Each change is a sign and an amount without one: Subtract with 5 means 5 less.
    for (TrainChange& change : training.changes) {
        change.sign = in.read<TrainChange::Sign>();
        change.amount = in.u16();
    }
    training.spareValue = in.u16();
    training.potentialAfter = in.u16();
    training.premiumAfter = in.u32();
}

void CAppDataRecive::recCardUpgradeData(CPackage& in) {
    auto& upgrade = *CCardUpgradeData::forceInstance();
    upgrade.result = in.flag();
    upgrade.cardId = in.u16();
    upgrade.cardKey = in.u16();
    upgrade.levelsGained = in.u16();
    upgrade.exp = in.u32();
    upgrade.nextExp = in.i32();
    upgrade.attack = in.u16();
    upgrade.defence = in.u16();
    upgrade.hp = in.u32();
    upgrade.potential = in.u16();
    // The number of levels gained fixes how many triples follow: 3 levels bring 3 triples, and 0
    // brings none.
    upgrade.levels.resize(upgrade.levelsGained);
    for (CCardUpgradeInfo& level : upgrade.levels) {
        level.hp = in.u16();
        level.attack = in.u16();
        level.defence = in.u16();
    }
    requestCardInfoUpdata(upgrade.cardKey);
}

void CAppDataRecive::recCardAdcancedUIData(CPackage& in) {
    auto& preview = *CardAdvancedUIData::forceInstance();
    preview.cardKey = in.u16();
    preview.cardIdAfter = in.u16();
    preview.hpGain = in.i32();
    preview.attackGain = in.u16();
    preview.defenceGain = in.u16();
    for (int& goodsId : preview.materialIds) {
        goodsId = in.u16();
    }
    preview.skillId = in.u16();
}

// Both records are overwritten in place, so their keys must already be in the packs. The key of
// the base skill stands behind the card's fields and can be read only after them. Without the card
// nothing is read at all; a missing skill is reported with the card's key.
void CAppDataRecive::recCardAdcancedData(CPackage& in, int cardKey) {
    SKILLDATA* baseSkill = nullptr;
    if (CARDDATA* card = getCardDataFromPackage(cardKey)) {
        receiveCardData(in, *card);
        supplementMsgFromCardXML(*card, false);
        baseSkill = getSkillDataFromPackage(SkillPack::Base, in.u16());
    }
    if (!baseSkill) {
        return reportDataError("card error!", "Can't find card witch index is %d", cardKey);
    }
    receiveSkillData(in, *baseSkill);
    supplementMsgFromSkillXML(*baseSkill, false);
}

void CAppDataRecive::recPotentialData(CPackage& in) {
    auto& use = *CPotentialUseData::forceInstance();
    use.result = in.flag();
    use.cardKey = in.u8();
    use.potential = in.u16();
    // A refused use leaves the card untouched. The value is the new potential itself, not an
    // increase.
    if (CARDDATA* card = use.result ? getCardDataFromPackage(use.cardKey) : nullptr) {
        card->potential = use.potential;
    }
}

void CAppDataRecive::recSkillUpData(CPackage& in) {
    for (std::uint8_t& value : CSkillUpData::forceInstance()->values) {
        value = in.u8();
    }
    request(Request::Formation).sendAndWait();
}

void CAppDataRecive::recEquipUpData(CPackage& in) {
    auto& values = CEquipUpData::forceInstance()->values;
    // The four fields differ in width (1, 1, 2 and 4 bytes), so they cannot be read in a loop like
    // the skill's values.
    values[0] = in.u8();
    values[1] = in.u8();
    values[2] = in.u16();
    values[3] = in.u32();
}

}  // namespace tavik
