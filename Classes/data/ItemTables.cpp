/*
 * Fills item records with what the static tables know about an id: name, quality, icon and, by
 * kind, some further fields. There are two ways in. The functions that report a missing id in a
 * message box serve records that are about to be stored, and itemLook returns just the look and
 * stays silent. The describe functions take a row that has already been found, while the
 * assignment functions find it themselves and leave the record unchanged if there is none.
 */
#include "data/ItemTables.h"

#include "core/CardRules.h"
#include "core/Text.h"
#include "engine/SystemMessage.h"
#include "tables/CardMapXML.h"
#include "tables/EquipMapXML.h"
#include "tables/PropsMapXML.h"
#include "tables/SkillMapXML.h"

namespace tavik {
namespace {

// Null comes back after the message, so callers still have to test the result.
template <class Table>
auto findOrReport(int id, std::string_view title, std::string_view pattern) {
    const auto* row = Table::Get()->Find(id);
    if (!row) {
        reportDataError(title, pattern, id);
    }
    return row;
}

// Works for any record and row with these field names. The icon folder comes from the caller,
// since it does not always match the item's own kind: souls use the one of cards.
template <class Record, class Row>
void copyLook(Record& record, const Row& row, ItemKind iconKind) {
    record.name = row.name;
    record.quality = row.quality;
    record.iconFile = getWay(iconKind) + row.iconName;
}

// An unknown id gives an empty look without a message.
template <class Table>
ItemLook lookUp(int id, ItemKind iconKind) {
    ItemLook look;
    if (const auto* row = Table::Get()->Find(id)) {
        copyLook(look, *row, iconKind);
    }
    return look;
}

void copyCardLook(CARDDATA& card, const CARDMAPXML& row) {
    copyLook(card, row, ItemKind::Card);
    card.maxQuality = row.maxQuality;
    card.pictureName = row.pictureName;
    card.allotIds = row.fateIds;
}

}  // namespace

// The pattern has to hold exactly one %d for the number.
void reportDataError(std::string_view title, std::string_view pattern, int number) {
    showSystemMessage(strFormat(pattern, number), std::string(title));
}

const CARDMAPXML* getCardByXml(int cardId) {
    return findOrReport<CCardMapXML>(cardId, "card error!", "cardmap-string.xml no id %d");
}

const SKILLMAPXML* getSkillByXml(int skillId) {
    return findOrReport<CSkillMapXML>(skillId, "skill error!", "skillmap-string.xml no id %d");
}

const EQUIPMAPXML* getEquipByXml(int equipId) {
    return findOrReport<CEquipMapXML>(equipId, "equip error!", "equipmap-string.xml no id %d");
}

const PROPSMAPXML* getGoodsByXml(int goodsId, std::string_view errorTitle) {
    return findOrReport<CPropsMapXML>(goodsId, errorTitle, "propsmap-string.xml no id %d");
}

// Adds the innate skill and the vocation to the look; assignmentCardValue leaves these two alone.
void describe(CARDDATA& card, const CARDMAPXML& row) {
    copyCardLook(card, row);
    card.innateSkillId = row.innateSkillId;
    card.vocation = row.vocation;
}

void describe(SKILLDATA& skill, const SKILLMAPXML& row) {
    copyLook(skill, row, ItemKind::Skill);
    // The strength is narrowed to eight bits, so it has to lie between 0 and 255.
    skill.baseValue = static_cast<std::uint8_t>(row.strength);
    skill.plus = 0;
}

void describe(EQUIPDATA& equip, const EQUIPMAPXML& row) {
    copyLook(equip, row, ItemKind::Equip);
}

void describe(ARTICLEDATA& goods, const PROPSMAPXML& row, std::string_view iconFolder) {
    goods.name = row.name;
    goods.quality = row.quality;
    goods.kind = static_cast<GoodsKind>(row.kind);
    goods.effectValue = row.effectValue;
    goods.description = row.description;
    // An empty folder means that the icon the record already has is kept.
    if (!iconFolder.empty()) {
        goods.iconFile = std::string(iconFolder) + row.iconName;
    }
}

std::string goodsIconFolder(const PROPSMAPXML& row) {
    const auto kind = static_cast<GoodsKind>(row.kind);
    if (isFragment(kind)) {
        return fragmentIconFolder(row);
    }
    return getWay(kind == GoodsKind::Soul ? ItemKind::Card : ItemKind::Goods);
}

// The sub-kind of a fragment tells what is built from it, and so whose folder holds the icon.
// Anything but goods, skill or equipment gives an empty folder, which describe() takes as leaving
// the icon alone.
std::string fragmentIconFolder(const PROPSMAPXML& row) {
    for (const auto built : {ItemKind::Goods, ItemKind::Skill, ItemKind::Equip}) {
        if (row.subKind == static_cast<int>(built)) {
            return getWay(built);
        }
    }
    return {};
}

// Unlike describe(), this does not touch the base value.
void assignmentSkillValue(SKILLDATA& skill, int skillId) {
    if (const auto* row = getSkillByXml(skillId)) {
        copyLook(skill, *row, ItemKind::Skill);
        skill.plus = 0;
    }
}

void assignmentEquipValue(EQUIPDATA& equip, int equipId) {
    if (const auto* row = getEquipByXml(equipId)) {
        describe(equip, *row);
    }
}

void assignmentCardValue(CARDDATA& card, int cardId) {
    if (const auto* row = getCardByXml(cardId)) {
        copyCardLook(card, *row);
        // Both are reset along with the look, so values that should last must be set after this
        // call.
        card.maxLevel = 0;
        card.nextExp = 0;
    }
}

ItemLook itemLook(ItemKind kind, int itemId) {
    switch (kind) {
        // A soul is listed among the goods but drawn with a card's icon, so the row comes from one
        // kind and the folder from another.
        case ItemKind::Goods: return lookUp<CPropsMapXML>(itemId, isSoulId(itemId) ? ItemKind::Card : kind);
        case ItemKind::Skill: return lookUp<CSkillMapXML>(itemId, kind);
        case ItemKind::Equip: return lookUp<CEquipMapXML>(itemId, kind);
        case ItemKind::Card: return lookUp<CCardMapXML>(itemId, kind);
        // From here on the kinds have no table: the id is ignored, and icon and quality are fixed.
        case ItemKind::Coins: return {text("J_JINBI"), "ui/coin.png", kQualityGreen};
        case ItemKind::Premium: return {text("P_XIANSHI"), "ui/rmb.png", kQualityBlue};
        case ItemKind::Prestige: return {text("P_PRESTIGE"), "ui/honor1.png", kQualityGreen};
        case ItemKind::Experience: return {text("P_EXP"), "ui/pic_JY.png", kQualityGreen};
        case ItemKind::Friendship: return {text("J_YOUQINGDIAN"), "icon/goods/youqing.png", kQualityGreen};
        default: return {};
    }
}

}  // namespace tavik
