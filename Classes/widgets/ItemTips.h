#pragma once

#include <string_view>

#include "data/Kinds.h"

namespace tavik {

class Node;

// Opens the popup that describes an item on offer, whatever its kind; prestige, experience and friendship have none.
// The popup of a skill or a piece of equipment hides `opener` while it is open. That of goods stands at one of its ten
// places, under the name that the tables give unless there is another.
void showItemTips(ItemKind kind, int itemId, Node* opener, int goodsPosition, std::string_view name = {});

}  // namespace tavik
