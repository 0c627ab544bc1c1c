#pragma once

#include <vector>

#include "server/services/Growth.h"
#include "server/services/Role.h"

namespace tavik::server {

// An amount of anything that can be given; a currency has no id.
struct Item {
    ItemKind kind = ItemKind::None;
    int id = 0;
    int count = 1;

    static constexpr Item goods(int id, int count = 1) { return {ItemKind::Goods, id, count}; }
    static constexpr Item skill(int id, int count = 1) { return {ItemKind::Skill, id, count}; }
    static constexpr Item equip(int id, int count = 1) { return {ItemKind::Equip, id, count}; }
    static constexpr Item card(int id, int count = 1) { return {ItemKind::Card, id, count}; }
    static constexpr Item coins(int count) { return {ItemKind::Coins, 0, count}; }
    static constexpr Item premium(int count) { return {ItemKind::Premium, 0, count}; }
    static constexpr Item prestige(int count) { return {ItemKind::Prestige, 0, count}; }
    static constexpr Item experience(int count) { return {ItemKind::Experience, 0, count}; }
    static constexpr Item friendship(int count) { return {ItemKind::Friendship, 0, count}; }

    void fields(Fields& f) { f("kind", kind)("id", id)("count", count); }
};

// One line of a gained-items list. With kNoKey the client shows the item and stores nothing.
struct Gain {
    Item item;
    int key = kNoKey;
};

struct Gains {
    std::vector<Gain> lines;
    LevelUp levelUp;
};

enum class WhenFull { Refuse, Lose };

// Puts the items where the client will put them: goods on the stack of their id, all else in the lowest free slot.
Gains grant(Role& role, const std::vector<Item>& items, WhenFull whenFull = WhenFull::Refuse);
// Returns the key of the last piece.
int grantOne(Role& role, const Item& item);

// As they are when they are gained.
Skill newSkill(int id);
Equip newEquip(int id);
Card newCard(int id);

}  // namespace tavik::server
