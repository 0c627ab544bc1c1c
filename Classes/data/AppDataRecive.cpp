/*
 * Reads item records from messages and completes them from the item tables. The receive functions
 * take the wire fields in their fixed order, the supplement functions add table values by id, and
 * readGoods(), readSkill(), readEquip() and readCard() run the two in that order. Apart from this,
 * it keeps the list of reply ids that leave the wait spinner up, which the constructor of the
 * single receiver fills.
 */
#include "data/AppDataRecive.h"

#include <algorithm>
#include <memory>

#include "core/CardRules.h"
#include "data/ItemTables.h"
#include "net/Package.h"

namespace tavik {
namespace {

std::unique_ptr<CAppDataRecive> theReceiver;
// The list lives outside the receiver, so freeInstance() leaves it as it is. The next instance()
// adds the standard ids once more, which does not change the answer of getIsNeedToDelCircle(), as
// that only tests for a count of 0.
std::vector<unsigned> idsThatKeepTheSpinner;

}  // namespace

CAppDataRecive::CAppDataRecive() {
    for (const unsigned id : {1007U, 1028U, 1033U, 1036U, 1046U, 7000U, 9004U}) {
        addAcId(id);
    }
}

CAppDataRecive* CAppDataRecive::instance() {
    if (!theReceiver) {
        theReceiver = std::make_unique<CAppDataRecive>();
    }
    return theReceiver.get();
}

void CAppDataRecive::freeInstance() {
    theReceiver.reset();
}

bool CAppDataRecive::getIsNeedToDelCircle(unsigned id) {
    return std::ranges::count(getAllAcId(), id) == 0;
}

const std::vector<unsigned>& CAppDataRecive::getAllAcId() {
    // Makes sure that the constructor has put in the standard ids before the list is read.
    instance();
    return idsThatKeepTheSpinner;
}

// Must not call instance(): the constructor comes through here while theReceiver is still null,
// and the call would recurse without end.
void CAppDataRecive::addAcId(unsigned id) {
    idsThatKeepTheSpinner.push_back(id);
}

void CAppDataRecive::delAlAcId() {
    // The receiver stays, so the standard ids do not come back by themselves.
    idsThatKeepTheSpinner.clear();
}

void CAppDataRecive::receiveArticleData(CPackage& in, ARTICLEDATA& goods) {
    goods.goodsId = in.u16();
    goods.price = in.u32();
    goods.count = in.u32();
}

void CAppDataRecive::receiveSkillData(CPackage& in, SKILLDATA& skill) {
    skill.skillId = in.u16();
    skill.level = in.u16();
    skill.exp = in.u32();
}

void CAppDataRecive::receiveEquipData(CPackage& in, EQUIPDATA& equip) {
    equip.equipId = in.u16();
    equip.level = in.u16();
    equip.mainValue = in.u16();
    equip.secondValue = in.u16();
    equip.price = in.u32();
    equip.stage = in.u8();
    equip.setId = in.u16();
    equip.attributes = receiveAttributes(in);
}

void CAppDataRecive::receiveCardData(CPackage& in, CARDDATA& card) {
    card.cardId = in.u16();
    card.level = in.u16();
    card.exp = in.u32();
    card.hp = in.u32();
    card.potential = in.u16();
    card.maxPotential = in.u16();
    card.attack = in.u32();
    card.defence = in.u32();
    card.baseSkillKey = in.u16();
    card.stage = in.u8();
    card.helperOf = in.u16();
    card.attributes = receiveAttributes(in);
}

std::vector<CARDSECONDATTRIBUTE> CAppDataRecive::receiveAttributes(CPackage& in) {
    // Each entry is a kind followed by its 16-bit value.
    return in.list<AttributeKind>([&](AttributeKind kind) { return CARDSECONDATTRIBUTE{kind, in.u16()}; });
}

void CAppDataRecive::supplementMsgFromPropsXML(ARTICLEDATA& goods) {
    if (const auto* row = getGoodsByXml(goods.goodsId, "propsmap error!")) {
        describe(goods, *row, goodsIconFolder(*row));
    }
}

void CAppDataRecive::supplementMsgFromSkillXML(SKILLDATA& skill, bool clearOwner) {
    if (const auto* row = getSkillByXml(skill.skillId)) {
        describe(skill, *row);
        skill.ownerKey = clearOwner ? 0 : skill.ownerKey;
    }
}

void CAppDataRecive::supplementMsgFromEquipXML(EQUIPDATA& equip, bool clearOwner) {
    if (const auto* row = getEquipByXml(equip.equipId)) {
        describe(equip, *row);
        equip.ownerKey = clearOwner ? 0 : equip.ownerKey;
    }
}

void CAppDataRecive::supplementMsgFromCardXML(CARDDATA& card, bool clearStatus) {
    if (const auto* row = getCardByXml(card.cardId)) {
        describe(card, *row);
        // The quality is not among the wire fields, so describe() has to run before these two
        // lookups. The experience is that of the next level: a card at level 9 asks for level 10.
        card.maxLevel = getCardLvBuyStage(card.quality, card.stage);
        card.nextExp = getNeedExpByLv(card.quality, card.level + 1);
        card.status = clearStatus ? CardStatus::Idle : card.status;
    }
}

namespace {

template <class Record, class Complete>
Record readAndComplete(CPackage& in, void (*receive)(CPackage&, Record&), Complete complete) {
    Record record;
    receive(in, record);
    // Skips the table for a record cut short, whose id may not have been read and could be
    // reported as unknown.
    if (!in.overrun()) {
        complete(record);
    }
    return record;
}

}  // namespace

ARTICLEDATA readGoods(CPackage& in) {
    return readAndComplete(in, CAppDataRecive::receiveArticleData, CAppDataRecive::supplementMsgFromPropsXML);
}

SKILLDATA readSkill(CPackage& in) {
    return readAndComplete(in, CAppDataRecive::receiveSkillData,
                           [](SKILLDATA& skill) { CAppDataRecive::supplementMsgFromSkillXML(skill, true); });
}

EQUIPDATA readEquip(CPackage& in) {
    return readAndComplete(in, CAppDataRecive::receiveEquipData,
                           [](EQUIPDATA& equip) { CAppDataRecive::supplementMsgFromEquipXML(equip, true); });
}

CARDDATA readCard(CPackage& in) {
    return readAndComplete(in, CAppDataRecive::receiveCardData,
                           [](CARDDATA& card) { CAppDataRecive::supplementMsgFromCardXML(card, true); });
}

}  // namespace tavik
