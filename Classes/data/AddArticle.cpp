/*
 * Turns the gained items of a message into stored records and into lines for display. gainItems()
 * reads a kind and a key for each entry and hands currencies to readCurrency() and the rest to
 * gainItem(), which picks a reader and a store function for the kind. Both paths give back a
 * GIFTBAG, and copyAddArticlePackage() queues these once the whole list has been read.
 */
#include "data/AddArticle.h"

#include "core/CardRules.h"
#include "data/AppDataRecive.h"
#include "data/Backpacks.h"
#include "events/GiftBag.h"
#include "net/Package.h"

namespace tavik {
namespace {

// Fills what the four record types have in common. The two-argument overloads below add what is
// special to their type; a count of 1 stands for everything but goods.
template <class Record>
GIFTBAG lineOf(const Record& item, ItemKind kind, int itemId) {
    return {.kind = kind,
            .name = item.name,
            .iconFile = item.iconFile,
            .quality = item.quality,
            .itemId = itemId,
            .count = 1};
}

GIFTBAG lineOf(const ARTICLEDATA& goods, int key) {
    auto line = lineOf(goods, ItemKind::Goods, goods.goodsId);
    line.goodsKind = goods.kind;
    line.count = goods.count;
    line.key = key;
    return line;
}

GIFTBAG lineOf(const SKILLDATA& skill, int key) {
    auto line = lineOf(skill, ItemKind::Skill, skill.skillId);
    line.level = skill.level;
    line.key = key;
    return line;
}

GIFTBAG lineOf(const EQUIPDATA& equip, int key) {
    auto line = lineOf(equip, ItemKind::Equip, equip.equipId);
    line.level = equip.level;
    line.key = key;
    return line;
}

GIFTBAG lineOf(const CARDDATA& card, int /*key*/) {
    return lineOf(card, ItemKind::Card, card.cardId);
}

// The kind is not part of what receiveArticleData() reads, so the record must have been completed
// from its table before it comes here. Holy chips are not stored, though gain() still returns
// their line.
void storeGoods(const ARTICLEDATA& goods, int key) {
    if (goods.kind == GoodsKind::Soul) {
        inputDataToSoulPackage(goods, key);
    } else if (isFragment(goods.kind)) {
        inputDataToDebrisPackage(goods, key);
    } else if (goods.kind != GoodsKind::HolyChip) {
        inputDataToArticlePackage(goods, key);
    }
}

void storeCard(const CARDDATA& card, int key) {
    inputDataToCardPackage(card, key, true);
}

template <class Record>
std::optional<GIFTBAG> gain(CPackage& in, int key, Record (*read)(CPackage&), void (*store)(const Record&, int)) {
    const Record item = read(in);
    // A record cut short by the message's end must not reach the packs, so this test comes before
    // the store.
    if (in.overrun()) {
        return std::nullopt;
    }
    if (key != kNoKey) {
        store(item, key);
    }
    return lineOf(item, key);
}

bool isCurrency(ItemKind kind) {
    return kind == ItemKind::Coins || kind == ItemKind::Premium || kind == ItemKind::Prestige ||
           kind == ItemKind::Experience || kind == ItemKind::Friendship;
}

/// Only shown: the player update that follows brings the new totals.
GIFTBAG readCurrency(CPackage& in, ItemKind kind) {
    GIFTBAG line{.kind = kind};
    line.name = in.text(kNameWidth);
    line.quality = in.u8();
    // Only the friendship icon gets the goods folder put in front; the others keep the name as
    // sent.
    line.iconFile = (kind == ItemKind::Friendship ? getWay(ItemKind::Goods) : "") + in.text(kIconWidth);
    line.count = in.u32();
    return line;
}

}  // namespace

std::optional<GIFTBAG> gainItem(CPackage& in, ItemKind kind, int key) {
    switch (kind) {
        case ItemKind::Goods: return gain(in, key, readGoods, storeGoods);
        case ItemKind::Skill: return gain(in, key, readSkill, inputDataToSkillPackage);
        case ItemKind::Equip: return gain(in, key, readEquip, inputDataToEquipPackage);
        case ItemKind::Card: return gain(in, key, readCard, storeCard);
        default: return std::nullopt;
    }
}

std::vector<GIFTBAG> gainItems(CPackage& in) {
    std::vector<GIFTBAG> lines;
    for (const auto kind : in.untilZero<ItemKind>()) {
        // The key is read for currencies too, which ignore it, because the name follows it in the
        // message.
        const int key = in.u16();
        auto line = isCurrency(kind) ? readCurrency(in, kind) : gainItem(in, kind, key);
        // readCurrency() does not test for the message's end itself, so a line cut short is
        // dropped here.
        if (line && !in.overrun()) {
            lines.push_back(std::move(*line));
        }
    }
    return lines;
}

CAddArticle* CAddArticle::Get() {
    static CAddArticle parser;
    return &parser;
}

void CAddArticle::copyAddArticlePackage(CPackage& in) {
    freeData();
    for ([[maybe_unused]] auto& line : gainItems(in)) {
        CGiftBag::giftBagPush(std::move(line));
    }
}

}  // namespace tavik
