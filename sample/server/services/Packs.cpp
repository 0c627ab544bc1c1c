/*
 * Finds, counts and takes out what a role holds in its packs. A goods id first leads to one of
 * four packs through its kind in the goods table, and counting and spending then work on a single
 * entry there. Cards, skills and equipment are taken out through one shared step that compares
 * their key with the line-up. Helpers are linked from their own side only, so the cards have to be
 * searched to find who helps whom.
 */
#include "server/services/Packs.h"

#include <algorithm>

#include "server/services/Tables.h"

namespace tavik::server {
namespace {

// Returning a pointer to member lets the const and the non-const packFor share one choice of pack.
Pack<Goods> Role::*packMemberFor(int goodsId) {
    const auto kind = static_cast<GoodsKind>(goodsRow(goodsId).kind);
    if (kind == GoodsKind::Soul) {
        return &Role::souls;
    }
    if (kind == GoodsKind::HolyChip) {
        return &Role::chips;
    }
    return isFragment(kind) ? &Role::fragments : &Role::goods;
}

// The item is copied out first, because erasing the key destroys the one in the pack.
template <class Item>
Item removeUnused(const Role& role, Pack<Item>& pack, int key) {
    Item item = itemAt(pack, key);
    require(placeOf(role, key) == 0, "That is in use in your line-up.");
    pack.erase(key);
    return item;
}

}  // namespace

Pack<Goods>& packFor(Role& role, int goodsId) {
    return role.*packMemberFor(goodsId);
}

const Pack<Goods>& packFor(const Role& role, int goodsId) {
    return role.*packMemberFor(goodsId);
}

// Reads only the entry with the lowest key, which is also the one that spendGoods takes from, so
// the two agree on what is available.
int countGoods(const Role& role, int goodsId) {
    const Pack<Goods>& pack = packFor(role, goodsId);
    const int key = keyOf(pack, goodsId);
    return key != 0 ? pack.at(key).count : 0;
}

void spendGoods(Role& role, int goodsId, std::int64_t count) {
    require(count >= 0 && count <= countGoods(role, goodsId), "Not enough " + goodsRow(goodsId).name + ".");
    // A count of 0 passes even when the role has no such goods. It must stop here, as keyOf would
    // then give 0 and itemAt would look for that key.
    if (count > 0) {
        Pack<Goods>& pack = packFor(role, goodsId);
        spendGoodsAt(pack, keyOf(pack, goodsId), count);
    }
}

int spendGoodsAt(Pack<Goods>& pack, int key, std::int64_t count) {
    Goods& goods = itemAt(pack, key);
    require(count >= 0 && count <= goods.count, "You do not have that many.");
    // Kept in a local because the erase below ends the entry that goods refers to.
    const int left = goods.count -= static_cast<int>(count);
    if (left == 0) {
        pack.erase(key);
    }
    return left;
}

Card removeCard(Role& role, int key) {
    const Card& card = itemAt(role.cards, key);
    require(!isLeadingRole(card.id), "Your own hero cannot be given up.");
    require(card.helperOf == 0, "That card is helping another.");
    // Helpers stay in the pack, but their link has to go, or it would name a card that no longer
    // exists.
    for (const int helper : helpersOf(role, key)) {
        if (helper != 0) {
            role.cards.at(helper).helperOf = 0;
        }
    }
    return removeUnused(role, role.cards, key);
}

Skill removeSkill(Role& role, int key) {
    return removeUnused(role, role.skills, key);
}

Equip removeEquip(Role& role, int key) {
    return removeUnused(role, role.equipment, key);
}

// Compares the key with cards, skills and equipment alike, without knowing which of them it
// belongs to. Key 0 marks an empty slot, so it skips the loop; otherwise it would match the first
// place with a gap.
int placeOf(const Role& role, int key) {
    const auto holds = [key](const auto& keys) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
    for (int number = 1; number <= kPlaceCount && key != 0; ++number) {
        const Place& place = role.places[number - 1];
        if (place.card == key || holds(place.skills) || holds(place.equipment)) {
            return number;
        }
    }
    return 0;
}

// Without the test for 0, every idle card would count as a helper, since its helperOf is 0 too.
std::array<int, kHelpersPerPlace> helpersOf(const Role& role, int cardKey) {
    std::array<int, kHelpersPerPlace> keys{};
    for (const auto& [key, card] : role.cards) {
        if (cardKey != 0 && card.helperOf == cardKey) {
            keys.at(card.helperSlot) = key;
        }
    }
    return keys;
}

int leadingRoleKey(const Role& role) {
    for (const auto& [key, card] : role.cards) {
        if (isLeadingRole(card.id)) {
            return key;
        }
    }
    return 0;
}

}  // namespace tavik::server
