#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/Records.h"

namespace tavik {

/// A card of another player's line-up, with its values there. A skill or a piece whose id is 0 is an empty slot.
struct FRIENDCARDDATA {
    CARDDATA card{};
    std::uint32_t power = 0;
    std::string activeFates{};
    std::array<SKILLDATA, 1 + kSkillsPerPlace> skills{};  ///< The innate one first.
    std::array<EQUIPDATA, kEquipsPerPlace> equips{};
};

}  // namespace tavik
