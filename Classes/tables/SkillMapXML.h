#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/XmlTable.h"

namespace tavik {

struct SKILLMAPXML {
    int id = 0;
    std::string name;
    int strength = 0;  // percentage points of damage a level, and a flat damage term
    std::string typeText;
    std::string iconName;  // file under "icon/skill/"
    int startingExp = 0;
    int quality = 0;  // 1 to 5; also the second flat damage term
    std::string triggerText;
    int extraEffectId = 0;  // a DEBUFFDATA id, or 0
};

// Every skill of the game.
class CSkillMapXML : public KeyedTable<int, SKILLMAPXML>, public SharedTable<CSkillMapXML> {
public:
    static constexpr std::string_view kFile = "skill-string.xml";

    const SKILLMAPXML* FindSkillById(std::int64_t id) const { return Find(id); }

private:
    void startElement(const XmlRow& row) override;
};

}  // namespace tavik
