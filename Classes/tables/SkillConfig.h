#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/XmlTable.h"

namespace tavik {

// How an attacker closes in, and how its target reacts. Any other value counts as Hew.
enum class StrikeStyle : std::uint16_t { Hew = 0, Kick = 1, Strike = 2, Magic = 3, Continuous = 4 };

struct SKILLEFFECT {
    std::uint16_t animationCode = 0;  // group x 100 + entry of CSkillAnimationConfig
    StrikeStyle approach = StrikeStyle::Hew;
    StrikeStyle hit = StrikeStyle::Hew;
    std::string hitEffect;  // frame effect of a normal attack
    std::string sound;      // played when it starts as a skill
};

// How each skill, and each card's attack style, looks and sounds.
class CSkillConfig : public KeyedTable<std::uint16_t, SKILLEFFECT>, public SharedTable<CSkillConfig> {
public:
    static constexpr std::string_view kFile = "skill-config.xml";

    CSkillConfig() : KeyedTable(Root::Skip) {}

private:
    void startElement(const XmlRow& row) override;
};

}  // namespace tavik
