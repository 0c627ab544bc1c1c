#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/Kinds.h"
#include "engine/Sprite.h"

namespace tavik {

// The children of an icon. On a card icon the stage takes the tag of the count's plate.
enum class IconTag { Frame = 1, CountPlate = 2, Stage = 2, Count = 3, Badge = 4, CardCountPlate = 5, CardCount = 6 };

// The picture file of an item's frame.
std::string getBoxNameBytag(int quality);
// The atlas frame of a card's frame. An unknown quality is reported in a system message box.
std::string getCardFrame(int quality);
// Adds the showy frame of a quality, which for blue and purple is animated.
void getBoxFrameByTag(int quality, Node* parent, Point position, int z);

// An icon on the frame of its quality, or null when the icon's file is missing. Its children count from the icon's
// lower-left corner.
Sprite* getShop(int quality, std::string_view icon);
Sprite* getShop(bool soul, int quality, std::string_view icon);
// With the badge of a soul or a fragment, if it is one.
Sprite* getShop(int quality, std::string_view icon, bool badge, GoodsKind kind);
// With a count, even of 0.
Sprite* getShop(int quality, std::string_view icon, std::int64_t count);
// A count or a stage of 0 is not shown. What a card wears is marked like a card in the line-up.
Sprite* getCardIcon(int quality, std::int64_t count, std::string_view icon, int stage,
                    CardStatus marker = CardStatus::Idle);
// On the showy frame.
Sprite* pGetEffectIcon(int quality, std::string_view icon);

// The framed icon of any item or currency, as the tables have it; null for an unknown one. `itemLook` has its name.
Sprite* itemIcon(ItemKind kind, int itemId);

}  // namespace tavik
