/*
 * Tells whether the pack for a kind of item is full, and can prompt the player about it.
 */
#include "shop/PackRoom.h"

#include "core/Ui.h"
#include "data/Backpacks.h"

namespace tavik {

bool isPackFull(ItemKind kind) {
    switch (kind) {
        // Cards are asked about through the card list, with 1 as the number that must still fit;
        // the other kinds compare a count with kPackSize.
        case ItemKind::Card: return CardListIsOverFlow(1);
        case ItemKind::Equip: return player().equipCount >= kPackSize;
        case ItemKind::Goods: return player().goodsCount >= kPackSize;
        case ItemKind::Skill: return player().skillCount >= kPackSize;
        default: return false;
    }
}

bool isAnyPackFull() {
    return std::ranges::any_of(std::array{ItemKind::Card, ItemKind::Equip, ItemKind::Goods, ItemKind::Skill},
                               isPackFull);
}

bool refuseFullPack(ItemKind kind) {
    if (!isPackFull(kind)) {
        return false;
    }
    switch (kind) {
        case ItemKind::Card: prompt(text("CARD_PACKAGEFULL")); break;
        case ItemKind::Equip: prompt(text("EQUIP_PACKAGEFULL")); break;
        case ItemKind::Goods: prompt(text("ITEM_PACKAGEFULL")); break;
        // Stands for skills alone: kinds without a pack have already returned above.
        default: prompt(text("SKILL_PACKAGEFULL")); break;
    }
    return true;
}

}  // namespace tavik
