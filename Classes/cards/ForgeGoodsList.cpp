#include "cards/ForgeGoodsList.h"

#include "core/Ui.h"
#include "data/User.h"

namespace tavik {

std::vector<CForgePicker::Item> CForgeGoodsList::getData() const {
    std::vector<Item> items;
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
    place(button, getCCSprite("ui/hunpo.png", {}, isSelected(item)), {-23, -25}, {.z = 100000});
    place(button, flipped(sprite("ui/numBg.png")), {29, -32}, {.z = 100});
    place(button, getLabel(std::to_string(item.left), 19, kWhite, {60, 30}, Align::Left), {52, -40}, {.z = 1000});
}

}  // namespace tavik
