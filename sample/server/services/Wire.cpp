/*
 * Writes what a client is told about a role: items, gains, line-up, counters and badges. Each
 * write overload appends one kind of record with its fields in a fixed order and width, and larger
 * records are built from smaller ones. Attributes, gains and the places of a formation are lists
 * without a count, closed by a 0 where the next entry would begin. Prices, power and card values
 * are worked out while writing, so a change to the role must be complete before its reply is
 * built.
 */
#include "server/services/Wire.h"

#include <algorithm>

#include "server/frame/Registry.h"
#include "server/frame/World.h"
#include "server/services/Growth.h"
#include "server/services/Packs.h"
#include "server/services/Power.h"
#include "server/services/Tables.h"

namespace tavik::server {
namespace {

// Cards and equipment can be raised to twice the player's level.
constexpr int kItemLevelsPerPlayerLevel = 2;

struct CurrencyLook {
    std::string_view name;
    int quality;
    std::string_view icon;
};

// Any kind without a case is shown as friendship, so a new currency needs a case of its own.
CurrencyLook lookOf(ItemKind kind) {
    switch (kind) {
        case ItemKind::Coins: return {"Coins", kQualityGreen, "coin.png"};
        case ItemKind::Premium: return {"Gems", kQualityBlue, "rmb.png"};
        case ItemKind::Prestige: return {"Fame", kQualityGreen, "honor1.png"};
        case ItemKind::Experience: return {"Experience", kQualityGreen, "pic_JY.png"};
        default: return {"Friendship", kQualityGreen, "youqing.png"};
    }
}

// A gain without a key has no entry in a pack to read, so a new item with that id is described
// instead. With a key, the item must still be in the pack, or itemAt refuses. The result is a copy
// because a new item has no owner.
template <class Piece>
Piece heldOrNew(const Pack<Piece>& pack, const Gain& gain, Piece (*make)(int)) {
    return gain.key == kNoKey ? make(gain.item.id) : itemAt(pack, gain.key);
}

// The place must hold a card, as itemAt looks its key up at once; replyFormation skips the empty
// ones.
void writePlace(CPackage& out, const Role& role, const Place& place) {
    const Card& card = itemAt(role.cards, place.card);
    const PlaceValues total = placeValues(role, place);
    out.u16(place.card).u16(card.id).u8(card.stage);
    for (const int key : place.skills) {
        out.u16(toWireKey(key));
    }
    for (const int key : place.equipment) {
        out.u16(toWireKey(key));
    }
    out.u32(total.values.attack).u32(total.values.defence).u32(total.values.life);
    write(out, total.attributes);
    out.text(total.fates, kNameWidth).u32(total.power);
    // The number of helper slots is fixed, so empty ones go out as 0 and the list needs no end
    // mark.
    for (const int key : helpersOf(role, place.card)) {
        out.u16(key);
    }
}

}  // namespace

void write(CPackage& out, const Goods& goods) {
    out.u16(goods.id).u32(goodsPrice(goods.id)).u32(goods.count);
}

void write(CPackage& out, const Skill& skill) {
    out.u16(skill.id).u16(skill.level).u32(skill.exp);
}

void write(CPackage& out, const Equip& equip) {
    out.u16(equip.id).u16(equip.level).u16(equipMainValue(equip)).u16(equipGrowth(equip)).u32(equipWorth(equip));
    out.u8(equip.stage).u16(equipRow(equip.id).setId);
    write(out, equip.bonuses);
}

// Life goes ahead of attack and defence here, with the potential in between, unlike in a place's
// record. The role is needed because the cardValues hooks take it.
void write(CPackage& out, const Role& role, const Card& card) {
    const Values values = cardValues(role, card);
    out.u16(card.id).u16(card.level).u32(card.exp).u32(values.life);
    out.u16(card.potential).u16(cardRow(card.id).potentialCap).u32(values.attack).u32(values.defence);
    out.u16(card.baseSkillKey).u8(card.stage).u16(card.helperOf);
    write(out, card.attributes);
}

// Pairs of kind and value, closed by a 0 as wide as a kind. Two attributes take 2 * 4 + 2 = 10
// bytes.
void write(CPackage& out, const Attributes& attributes) {
    for (const auto& [kind, value] : attributes) {
        if (kind != AttributeKind::None) {
            out.u16(kind).u16(value);
        }
    }
    out.u16(0);
}

// The level and the experience percentage are read from the role, which must therefore have been
// raised already. At level 15, the limit sent for items is 30.
void write(CPackage& out, const Role& role, const LevelUp& levelUp) {
    out.u8(levelUp.places).u16(role.level).u16(kItemLevelsPerPlayerLevel * role.level);
    out.u32(levelUp.premium).u32(levelUp.coins).u8(levelUp.stamina).u16(levelUp.function).u8(expPercent(role));
}

// What follows the kind and the key depends on the kind. For goods, the count is what was gained,
// not what the role now holds.
void write(CPackage& out, const Role& role, const Gain& gain) {
    const Item& item = gain.item;
    out.u8(item.kind).u16(gain.key);
    switch (item.kind) {
        case ItemKind::Goods: return write(out, Goods{item.id, item.count});
        case ItemKind::Skill: return write(out, heldOrNew(role.skills, gain, newSkill));
        case ItemKind::Equip: return write(out, heldOrNew(role.equipment, gain, newEquip));
        case ItemKind::Card: return write(out, role, heldOrNew(role.cards, gain, newCard));
        default:
            const CurrencyLook look = lookOf(item.kind);
            out.text(look.name, kNameWidth).u8(look.quality).text(look.icon, kIconWidth).u32(item.count);
    }
}

void write(CPackage& out, const Role& role, const std::vector<Gain>& lines) {
    for (const Gain& gain : lines) {
        write(out, role, gain);
    }
    // Stands where the next gain's kind would be.
    out.u8(0);
}

void replyGains(Call& call, GainSource source, const Gains& gains) {
    // After the level-up form the client asks for its new counters only when the source is a task.
    const bool levelled = gains.levelUp && (source == GainSource::DailyTask || source == GainSource::MainTask);
    // The same flag picks the reply and decides below whether the level-up part follows, so the
    // two cannot disagree.
    CPackage& out = call.reply(levelled ? Reply::GoodsAndLevelGained : Reply::GoodsGained).u8(source);
    write(out, call.role(), gains.lines);
    if (levelled) {
        write(out.u8(true), call.role(), gains.levelUp);
    }
}

// The grant is finished before replyGains reads the role, so the items and the level are described
// as they are afterwards.
void reward(Call& call, GainSource source, const std::vector<Item>& items) {
    replyGains(call, source, grant(call.role(), items));
}

// Empty places are left out, so each record is preceded by its number. With cards in places 1 and
// 3, the reply is 1, a record, 3, a record and the closing 0, which no place uses as its number.
void replyFormation(Call& call) {
    const Role& role = call.role();
    CPackage& out = call.reply(Reply::Formation);
    for (int number = 1; number <= kPlaceCount; ++number) {
        if (const Place& place = role.places[number - 1]; place.card != 0) {
            writePlace(out.u8(number), role, place);
        }
    }
    out.u8(0);
}

// Sends current totals, not changes. The hooks run once for the whole reply, so all the summary's
// figures come from the same pass.
void replyPlayerUpdate(Call& call) {
    const Role& role = call.role();
    const Summary summary = summaryOf(role);
    CPackage& out = call.reply(Reply::PlayerUpdate);
    out.u16(role.level).u32(role.exp).u32(expToNextLevel(role.level));
    out.u32(role.coins).u32(role.premium).i32(role.friendship);
    out.u8(role.stamina).u16(firstMoveValue(role)).u8(summary.mineLevel);
    out.u8(role.energy).u8(role.staminaUsesLeft).u8(role.energyUsesLeft);
    out.u8(role.vipLevel).u16(summary.vipGiftBits).u8(summary.vipPercent).i32(summary.vipAmountLeft);
    out.i32(role.prestige).i32(role.prestigeEarned);
    for (const int badge : summary.badges) {
        out.u8(badge);
    }
    out.u8(0);
}

// Takes a role instead of a call, so it can be sent without a request to answer. All summary hooks
// still run, though only the badges are used.
void pushBadges(const Role& role) {
    CPackage& out = push(role.id, Reply::Badges);
    for (const int badge : summaryOf(role).badges) {
        out.u8(badge);
    }
}

Summary summaryOf(const Role& role) {
    Summary summary;
    registry().summary.run(role, summary);
    for (int& badge : summary.badges) {
        // A badge is sent as a single byte, so a count of 300 goes out as 255.
        badge = std::min(badge, 255);
    }
    return summary;
}

}  // namespace tavik::server
