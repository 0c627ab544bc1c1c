/*
 * Offers the souls in the pack for refining and draws on each button how many are left.
 */
#include "cards/ForgeGoodsList.h"

#include "cards/SoulPack.h"
#include "core/Ui.h"
#include "data/User.h"

namespace tavik {

std::vector<CForgePicker::Item> CForgeGoodsList::getData() const {
    std::vector<Item> items;
    // Each stack becomes an item of its own, so the same souls in two stacks appear twice.
    for (const ARTICLEDATA* souls : CUser::Get()->getSoulPackMap().records()) {
        items.push_back({{SoulSource::Goods, souls->goodsId, souls->key},
                         souls->name,
                         souls->iconFile,
                         souls->quality,
                         souls->count});
    }
    return items;
}

void CForgeGoodsList::decorate(CCButton* button, const Item& item) const {
    place(button, getCCSprite("ui/hunpo.png", {}, isSelected(item)), {-23, -25}, {.z = 100000, .tag = kBadgeTag});
    place(button, flipped(sprite("ui/numBg.png")), {29, -32}, {.z = 100, .tag = kCountBackTag});
    // Shows what is left of the item, not the stack's count in the pack, which stays as it is
    // while picking.
    place(button, getLabel(std::to_string(item.left), 19, kWhite, {60, 30}, Align::Left), {52, -40},
          {.z = 1000, .tag = kCountTag});
}

// The reply takes the units from the first stack of these souls, whichever stack was tapped.
Refinery_ CForgeGoodsList::unitOf(const Item& item) const {
    Refinery_ unit = item.unit;
    // Works on a copy, so the item keeps the tapped stack's key; that key is also used when no
    // stack is found.
    if (const ARTICLEDATA* first = getSoulDataById(unit.goodsId)) {
        unit.key = first->key;
    }
    return unit;
}

}  // namespace tavik
