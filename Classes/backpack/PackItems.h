#pragma once

#include "core/ScreenArguments.h"
#include "data/Records.h"

// What the backpack's screens and popups do alike with the player's items.
namespace tavik {

// The stack under that key in the fragment backpack, or for any other tab in the goods backpack. May be null.
ARTICLEDATA* stackAt(BackpackTab pack, int key);
// Lowers a stack, and shows the result in the backpack's grid if that is open.
void takeFromStack(BackpackTab pack, int key, std::int64_t count);

constexpr bool isRestorative(GoodsKind kind) {
    return kind == GoodsKind::Stamina || kind == GoodsKind::Energy;
}

// Says what stamina or energy goods restore. False, having said so, when there is nothing to restore.
bool announceRestoring(const ARTICLEDATA& goods);
// Using a dial ticket or a box key only asks for the screen where it is spent. False for any other goods.
bool openFeatureOf(GoodsKind kind);

// Asks the server to give the place's card the skills and equipment of this record.
void sendPlaceItems(const FORMATION_PLAYER& place);

}  // namespace tavik
