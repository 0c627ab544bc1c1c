#pragma once

#include "server/frame/Refusal.h"
#include "server/services/Role.h"

// Finding and taking what a role holds. Whatever is not there refuses the request.
namespace tavik::server {

// itemAt(role.cards, key)
template <class AnyPack>
auto& itemAt(AnyPack& pack, int key) {
    const auto found = pack.find(key);
    require(found != pack.end(), "You do not have that.");
    return found->second;
}

// The lowest key of an item with that id, or 0.
template <class Item>
int keyOf(const Pack<Item>& pack, int id) {
    for (const auto& [key, item] : pack) {
        if (item.id == id) {
            return key;
        }
    }
    return 0;
}

// Goods, fragments, souls or chips, by the goods table's kind.
Pack<Goods>& packFor(Role& role, int goodsId);
const Pack<Goods>& packFor(const Role& role, int goodsId);
int countGoods(const Role& role, int goodsId);
void spendGoods(Role& role, int goodsId, std::int64_t count);
// Returns how many are left.
int spendGoodsAt(Pack<Goods>& pack, int key, std::int64_t count);

// These refuse what is in the line-up, or helps a card. A removed card's own helpers become idle.
Card removeCard(Role& role, int key);
Skill removeSkill(Role& role, int key);
Equip removeEquip(Role& role, int key);

// The place, 1 to 6, that holds the card, skill or equipment with that key; else 0.
int placeOf(const Role& role, int key);
// The keys in a card's helper slots; 0 for an empty one.
std::array<int, kHelpersPerPlace> helpersOf(const Role& role, int cardKey);
int leadingRoleKey(const Role& role);

}  // namespace tavik::server
