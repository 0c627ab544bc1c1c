#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/XmlTable.h"

namespace tavik {

struct MONSTERDATA {
    int id = 0;
    std::string name;
    std::string description;
    std::vector<std::string> effects;  // one for each level, from level 1
};

// The texts of the holy monsters and of the altar.
class CHolyDatbase : public KeyedTable<int, MONSTERDATA>, public SharedTable<CHolyDatbase> {
public:
    static constexpr std::string_view kFile = "holymonster.xml";

    const MONSTERDATA* getMonsterData(std::int64_t id) const { return Find(id); }
    const std::map<int, MONSTERDATA>& getAllMonsterData() const { return GetList(); }
    // The altar's title, then one text for each of its levels.
    const std::vector<std::string>& GetAlterMonster() const { return m_altarTexts; }

private:
    void startElement(const XmlRow& row) override;
    void endFile() override { m_open.reset(); }
    void cannotStart() override;

    std::optional<MONSTERDATA> m_open;
    std::vector<std::string> m_altarTexts;
};

}  // namespace tavik
