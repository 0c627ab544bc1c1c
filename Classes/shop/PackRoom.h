#pragma once

#include "data/Kinds.h"

namespace tavik {

// Whether the pack that such an item goes to is full. Currencies need no room.
bool isPackFull(ItemKind kind);
bool isAnyPackFull();
// As isPackFull, with a prompt that names the full pack.
bool refuseFullPack(ItemKind kind);

}  // namespace tavik
