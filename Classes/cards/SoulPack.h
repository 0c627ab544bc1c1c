#pragma once

#include <cstdint>

#include "data/Backpacks.h"

// Souls are spent by their goods id, which is also the id of the card that they make.
namespace tavik {

/// The first stack of these souls, or null.
inline ARTICLEDATA* getSoulDataById(int goodsId) {
    return CUser::Get()->getSoulPackMap().findIf(
        [goodsId](const ARTICLEDATA& souls) { return souls.goodsId == goodsId; });
}

/// The stack goes when nothing is left.
inline void setSoulCount(int goodsId, std::int64_t count) {
    if (ARTICLEDATA* souls = getSoulDataById(goodsId); souls && count > 0) {
        souls->count = static_cast<std::uint32_t>(count);
    } else if (souls) {
        removeSoulFromPackage(souls->key);
    }
}

}  // namespace tavik
