#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "tables/XmlTable.h"

namespace tavik {

// A team dungeon's button on the world map.
struct ECTYPEENTRYCELL {
    Point position;
    int id = 0;
    int level = 0;           // the player level it needs
    bool nameAbove = false;  // otherwise the name is drawn below the button
};

// Where the team dungeons lie on the world map, and what entering one costs.
class CEctypeEntryData : public KeyedTable<int, ECTYPEENTRYCELL>, public SharedTable<CEctypeEntryData> {
public:
    static constexpr std::string_view kFile = "ectype-entry.xml";

    const ECTYPEENTRYCELL* findEctype(std::int64_t id) const { return Find(id); }
    const std::map<int, ECTYPEENTRYCELL>& getAllEctypeEntry() const { return GetList(); }
    // How many of the entries, taken in id order, each section of the world map shows.
    const std::vector<int>& getWorldEctypeNumber() const { return m_entriesBySection; }
    // The stamina that a team dungeon costs.
    int getPower() const { return m_staminaCost; }

private:
    void startElement(const XmlRow& row) override;

    std::vector<int> m_entriesBySection;
    int m_staminaCost = 0;
};

}  // namespace tavik
