// Using, composing, selling and strengthening what the packs hold.

#include "backpack/BackpackRules.h"
#include "server/Feature.h"

namespace tavik::server {
namespace {

// Always accepted: the client has taken the goods by the time it asks, and not every screen checks the day's uses.
void restore(Call& call, const PROPSMAPXML& goods, int count) {
    Role& role = call.role();
    // useGoods sends only the two vitality kinds here, so whatever is not Stamina counts as
    // Energy.
    const bool stamina = static_cast<GoodsKind>(goods.kind) == GoodsKind::Stamina;
    int amount = goods.effectValue * count;
    // An item worth the whole bar is told apart by its value alone. If the bar holds 100 and 30
    // are left, it adds 70, and it adds 0 when the role already has more than the bar holds.
    // Smaller items add their full value and leave the day's uses alone.
    if (goods.effectValue == (stamina ? kMaxStamina : kMaxEnergy)) {
        int& usesLeft = stamina ? role.staminaUsesLeft : role.energyUsesLeft;
        usesLeft = std::max(0, usesLeft - count);
        amount = std::max(0, goods.effectValue - (stamina ? role.stamina : role.energy));  // these only fill the bar
    }
    (stamina ? addStamina : addEnergy)(role, amount);
    call.reply(Reply::Vitality).u8(goods.kind).u8(stamina ? role.stamina : role.energy);
}

// Collects the ids of every row of this quality and picks one. The check keeps pick from ever
// getting an empty list.
int randomEquip(int quality) {
    std::vector<int> ids;
    for (const auto& [id, row] : CEquipMapXML::Get()->GetList()) {
        if (row.quality == quality) {
            ids.push_back(id);
        }
    }
    require(!ids.empty(), "That is empty.");
    return pick(ids);
}

// What effectValue means depends on the goods: for an equipment chest it is the quality to draw
// from, otherwise an amount of coins. The gift has a fixed list and ignores it. A chest is drawn
// anew on each call, so call this once per opening.
std::vector<Item> contentsOf(const PROPSMAPXML& goods) {
    constexpr int kVipGift = 3600;
    if (goods.id == kVipGift) {
        return {Item::premium(50), Item::coins(10'000), Item::goods(2002, 5), Item::goods(3701)};
    }
    return {isEquipChest(goods.id) ? Item::equip(randomEquip(goods.effectValue)) : Item::coins(goods.effectValue)};
}

void useGoods(Call& call) {
    Role& role = call.role();
    const int key = call.in.u16();
    const int count = call.in.u8();
    require(count == 1, "Use them one at a time.");
    // The id is read before the spend, which may take the last of the stack.
    const PROPSMAPXML& goods = goodsRow(itemAt(role.goods, key).id);
    spendGoodsAt(role.goods, key, count);
    switch (static_cast<GoodsKind>(goods.kind)) {
        case GoodsKind::Stamina:
        case GoodsKind::Energy: restore(call, goods, count); break;
        case GoodsKind::Usable: reward(call, GainSource::Plain, contentsOf(goods)); break;
        default: refuse("That cannot be used here.");
    }
    announce(role, {EventKind::GoodsUsed, goods.id});
}

// The fragment's effectValue is the id of the product, and subKind tells which table that id
// belongs to. Any other subKind yields goods.
Item productOf(const PROPSMAPXML& fragment) {
    switch (static_cast<FragmentProduct>(fragment.subKind)) {
        case FragmentProduct::Skill: return Item::skill(fragment.effectValue);
        case FragmentProduct::Equip: return Item::equip(fragment.effectValue);
        default: return Item::goods(fragment.effectValue);
    }
}

void compose(Call& call) {
    Pack<Goods>& fragments = call.role().fragments;
    const int key = call.in.u16();
    const PROPSMAPXML& fragment = goodsRow(itemAt(fragments, key).id);
    // One request makes one product, and the number of fragments it takes depends on the
    // fragment's quality.
    spendGoodsAt(fragments, key, fragmentsNeeded(fragment.quality));
    reward(call, GainSource::Plain, {productOf(fragment)});
}

void sellStack(Call& call, Pack<Goods>& pack, Reply answer) {
    const int key = call.in.u16();
    const int count = call.in.u16();
    // Multiplied in 64 bits, since 65,535 pieces at 40,000 coins make 2,621,400,000, more than an
    // int holds. The price is looked up while the stack is still sure to be there.
    const std::int64_t coins = std::int64_t{count} * goodsPrice(itemAt(pack, key).id);
    const int left = spendGoodsAt(pack, key, count);
    earn(call.role(), ItemKind::Coins, coins);
    call.reply(answer).u16(key).u16(left).u32(coins);
}

// The callback takes a piece out of its pack and returns its worth. Zero ends the list, so it can
// never be a key here. The coins are summed and paid in one go.
void sellPieces(Call& call, Reply answer, int (*sell)(Role&, int key)) {
    std::int64_t coins = 0;
    for (const int key : call.in.untilZero<std::uint16_t>()) {
        coins += sell(call.role(), key);
    }
    earn(call.role(), ItemKind::Coins, coins);
    call.reply(answer).i32(coins);
}

void sellEquipment(Call& call) {
    // The worth is worked out from the piece that removeEquip hands back, as the pack no longer
    // has it.
    sellPieces(call, Reply::EquipSold, [](Role& role, int key) { return equipWorth(removeEquip(role, key)); });
}

void sellSkills(Call& call) {
    sellPieces(call, Reply::SkillSold, [](Role& role, int key) { return removeSkill(role, key).exp; });
}

void previewStrengthening(Call& call) {
    const int key = call.in.u16();
    const Equip& piece = itemAt(call.role().equipment, key);
    call.reply(Reply::StrengthenPreview).u16(key).u16(equipBase(piece)).u16(equipGrowth(piece));
}

// A refusal is an answer of its own, on which the client gives the coins back.
void strengthen(Call& call) {
    Role& role = call.role();
    const int id = call.in.u16();
    Equip& piece = itemAt(role.equipment, call.in.u16());
    // The request gives the number of levels to add, not the level to reach: a piece at 7 with a
    // request for 3 aims at 10.
    const int target = piece.level + call.in.u16();
    const Strengthening rule{mainStatOf(piece.id), equipRow(piece.id).quality, equipBase(piece)};
    // The id must match the piece found under the key, and a request for zero levels is refused.
    // The upper limit depends on the role's level and coins.
    const bool allowed =
        id == piece.id && target > piece.level && target <= rule._mathMeetMaxLv(piece.level, role.level, role.coins);
    if (allowed) {
        // The cost runs from the old level to the target, so it must be taken before the level
        // changes.
        spendCoins(role, rule._costSum(piece.level, target));
        piece.level = target;
        announce(role, {EventKind::EquipStrengthened, target});
    }
    call.reply(Reply::EquipStrengthened).u8(allowed).u16(piece.level).u16(equipMainValue(piece)).u32(equipWorth(piece));
}

void addBonusesToSpareEquipment(Role& role) {
    constexpr std::array kBonuses{AttributeKind::Critical, AttributeKind::Dodge, AttributeKind::Pierce};
    for (auto& [key, piece] : role.equipment) {
        const int quality = equipRow(piece.id).quality;
        // A piece of quality q gets q - 1 bonuses, at most three, each one point lower than the
        // last: quality 3 gives Critical 6 and Dodge 5, quality 5 gives 10, 9 and 8. Quality 1
        // gets none, and pieces with a place other than 0 are passed over. The minimum is taken as
        // int so that a quality of 0 gives -1 and not a huge unsigned number.
        for (int i = 0; i < std::min<int>(quality - 1, kBonuses.size()) && placeOf(role, key) == 0; ++i) {
            piece.bonuses[kBonuses.at(i)] = 2 * quality - i;
        }
    }
}

// Each pattern lists the fields in the order in which the handler reads them, with brackets around
// a list that ends in zero. Change a pattern and its handler together.
const Feature kBackpack([](Registry& on) {
    on.request(Request::UseGoods, "u16 u8", useGoods);
    on.request(Request::ComposeFragments, "u16", compose);
    on.request(Request::SellGoods, "u16 u16", [](Call& call) { sellStack(call, call.role().goods, Reply::GoodsSold); });
    on.request(Request::SellFragments, "u16 u16",
               [](Call& call) { sellStack(call, call.role().fragments, Reply::FragmentsSold); });
    on.request(Request::SellEquip, "[u16]", sellEquipment);
    on.request(Request::SellSkill, "[u16]", sellSkills);
    on.request(Request::StrengthenPreview, "u16", previewStrengthening);
    on.request(Request::StrengthenEquip, "u16 u16 u16", strengthen);
    on.veteran(addBonusesToSpareEquipment);
});

}  // namespace
}  // namespace tavik::server
