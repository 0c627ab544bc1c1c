#pragma once

#include <array>

#include "core/CardRules.h"
#include "data/ReplyCache.h"

namespace tavik {

struct CForgeMonsterInfo {
    int level = 0;
    int soulPoint = 0;  ///< Gathered towards the next level.
    int openLevel = 0;  ///< The player level that opens a closed track.
    bool isOpen = false;
};

/// The soul tracks, as the server last gave them.
struct CForgeMonsterData : ReplyCache<CForgeMonsterData> {
    std::array<CForgeMonsterInfo, kSoulTrackCount> tracks{};
};

}  // namespace tavik
