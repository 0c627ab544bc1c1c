#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tables/XmlTable.h"

namespace tavik {

struct SKILLANIMATIONDATA {
    std::string main;          // a frame effect or a sprite frame without ".png", depending on the group
    std::string impactEffect;  // where a missile lands
    std::string hitEffect;     // on each target
    std::string nameBanner;    // sprite frame without ".png"
    bool empty = false;        // none of the six texts holds anything: the skill shows no animation
};

// The pictures and effects of each skill animation, by group and entry.
class CSkillAnimationConfig : public XmlTable, public SharedTable<CSkillAnimationConfig> {
public:
    using Group = std::map<std::uint16_t, SKILLANIMATIONDATA>;

    static constexpr std::string_view kFile = "skill-animation.xml";
    static constexpr int kCodesPerGroup = 100;

    CSkillAnimationConfig() : XmlTable(Root::Skip) {}

    // By a SKILLEFFECT's animation code; null when the group or the entry is missing.
    const SKILLANIMATIONDATA* Find(std::uint16_t animationCode) const;
    const std::map<std::uint16_t, Group>& GetList() const { return m_groups; }

private:
    void startElement(const XmlRow& row) override;

    std::map<std::uint16_t, Group> m_groups;
    // None after a group whose id is refused: its entries belong nowhere.
    std::optional<std::uint16_t> m_currentGroup = 0;
};

}  // namespace tavik
