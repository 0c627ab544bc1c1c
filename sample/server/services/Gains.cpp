/*
 * Puts gained items into a role's packs, purse or experience and reports the key that each piece
 * received. Items are cut into pieces where needed and stored by kind. Throughout, a key of 0
 * means that there was no room, while kNoKey marks a gain that takes no slot. Experience is added
 * up on the way and paid at the end, so one level-up covers the whole grant.
 */
#include "server/services/Gains.h"

#include <algorithm>

#include "server/services/Events.h"
#include "server/services/Packs.h"
#include "server/services/Purse.h"
#include "server/services/Tables.h"

namespace tavik::server {
namespace {

constexpr int kLargestStack = 1'000'000;
// Clear of every pack's keys: the client's pickers tell items apart by key alone.
constexpr int kFirstBaseSkillKey = 10'000;
// Both ends are in use; after this key the count starts again at the first.
constexpr int kLastBaseSkillKey = 60'000;

// The key, or 0 when the pack is full.
template <class Piece>
int store(Pack<Piece>& pack, int firstKey, const Piece& piece) {
    // The lowest free key wins: emplace leaves a taken slot untouched and reports false.
    for (int key = firstKey; key < firstKey + kPackSize; ++key) {
        if (pack.emplace(key, piece).second) {
            return key;
        }
    }
    return 0;
}

int storeGoods(Role& role, const Goods& goods) {
    Pack<Goods>& pack = packFor(role, goods.id);
    if (const int key = keyOf(pack, goods.id)) {
        // Written as a subtraction so that a huge count cannot overflow the sum. A stack of
        // 999,990 takes 10 more, but 11 are turned away as a whole.
        if (goods.count > kLargestStack - pack[key].count) {
            return 0;
        }
        pack[key].count += goods.count;
        return key;
    }
    // These two packs use the goods id itself as the key, so they need no free slot and are not
    // bound by kPackSize.
    if (&pack == &role.souls || &pack == &role.chips) {
        pack[goods.id] = goods;
        return goods.id;
    }
    return store(pack, &pack == &role.fragments ? kFirstFragmentKey : kFirstGoodsKey, goods);
}

// Not the key of a card that has just gone: the client may still hold that card's base skill.
int freshBaseSkillKey(Role& role) {
    // A reference, so the role remembers the last key given out and the test below sees each new
    // candidate. A value outside the range starts at 10,000.
    int& key = role.lastBaseSkillKey;
    const auto hasKey = [&key](const auto& slot) { return slot.second.baseSkillKey == key; };
    do {
        key = key >= kFirstBaseSkillKey && key < kLastBaseSkillKey ? key + 1 : kFirstBaseSkillKey;
    } while (std::any_of(role.cards.begin(), role.cards.end(), hasKey));
    return key;
}

int storeCard(Role& role, int id) {
    Card card = newCard(id);
    card.baseSkillKey = freshBaseSkillKey(role);
    const int key = store(role.cards, kFirstCardKey, card);
    // Announced only once the card is in the pack, so that listeners do not count a card that was
    // lost.
    if (key != 0) {
        announce(role, {EventKind::CardGained, id});
    }
    return key;
}

int storeItem(Role& role, const Item& item) {
    switch (item.kind) {
        case ItemKind::Goods: return storeGoods(role, {item.id, item.count});
        case ItemKind::Skill: return store(role.skills, kFirstSkillKey, newSkill(item.id));
        case ItemKind::Equip: return store(role.equipment, kFirstEquipKey, newEquip(item.id));
        case ItemKind::Card: return storeCard(role, item.id);
        // Not paid here: grant adds it up and pays it once.
        case ItemKind::Experience: return kNoKey;
        default: earn(role, item.kind, item.count); return kNoKey;
    }
}

bool comesSingly(ItemKind kind) {
    return kind == ItemKind::Skill || kind == ItemKind::Equip || kind == ItemKind::Card;
}

}  // namespace

Gains grant(Role& role, const std::vector<Item>& items, WhenFull whenFull) {
    Gains gains;
    int experience = 0;
    for (const Item& item : items) {
        const Item line = comesSingly(item.kind) ? Item{item.kind, item.id, 1} : item;
        // Three cards are stored one by one and make three lines of 1, while 50 goods go in
        // together as one line of 50. A count of 0 stores nothing and adds no line.
        for (int given = 0; given < item.count; given += line.count) {
            const int key = storeItem(role, line);
            if (key == 0) {
                require(whenFull == WhenFull::Lose, "Your backpack is full.");
                // Drops the rest of this item only; the items after it may belong in another pack
                // and are still tried.
                break;
            }
            gains.lines.push_back({line, key});
            experience += item.kind == ItemKind::Experience ? item.count : 0;
        }
    }
    gains.levelUp = gainExperience(role, experience);
    return gains;
}

// For three cards this is the key of the third. A full pack refuses, so kNoKey means a currency,
// experience or a count of 0.
int grantOne(Role& role, const Item& item) {
    const Gains gains = grant(role, {item});
    return gains.lines.empty() ? kNoKey : gains.lines.back().key;
}

Skill newSkill(int id) {
    return {.id = id, .exp = skillRow(id).startingExp};
}

Equip newEquip(int id) {
    return {.id = equipRow(id).id};
}

// The base skill has no key yet; storeCard gives it one that is free within the role.
Card newCard(int id) {
    const CARDMAPXML& row = cardRow(id);
    return {.id = id, .potential = row.potential, .baseSkill = newSkill(row.innateSkillId)};
}

}  // namespace tavik::server
