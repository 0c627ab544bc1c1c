/*
 * Draws one side of an exchange as an icon button between two labels, and looks up and formats how
 * much of a cost the player holds.
 */
#include "shop/BoxExchangeRow.h"

#include "shop/BoxSystem.h"
#include "widgets/ItemIcon.h"

namespace tavik {

Label* addExchangeSide(Node* parent, const EXCHANGEDATA& item, Point at, const std::string& amount, Code priority,
                       std::function<void()> onTap, std::optional<Code> iconTag, Code iconId) {
    // An item without an icon still gets its button, name and amount, only with no picture.
    Node* icon = item.icon.empty() ? nullptr : getShop(item.quality, item.icon);
    place(parent, getButton(icon, std::move(onTap), {.priority = priority, .id = iconId}), at,
          {.z = 2, .tag = iconTag});
    place(parent, getLabel(item.name, 21, kWhite, {200, 50}), at + Point{0, 47}, {.z = 6});
    return place(parent, getLabel(amount, 19, kWhite, {300, 50}), at - Point{0, 78}, {.z = 7});
}

std::uint32_t ownedOf(const EXCHANGEDATA& cost) {
    return CBoxSystem::isExchangeShop(cost.itemKind, cost.itemId, cost.slotKey);
}

// What is held comes first: 3 of 5 needed reads "3 /5".
std::string ownedAndRequired(std::uint32_t owned, const EXCHANGEDATA& cost) {
    return strFormat("%d /%d", owned, cost.count);
}

}  // namespace tavik
