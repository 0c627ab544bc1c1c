#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "tables/XmlTable.h"

namespace tavik {

// One page of the world map.
struct WORDMAPSECTION {
    int firstArea = 0;
    int lastArea = 0;
    std::string picture;  // with its folder
};

// How the world map is cut into sections, and the dotted path from each area to the next.
class CAreaPath : public XmlTable, public SharedTable<CAreaPath> {
public:
    static constexpr std::string_view kFile = "world-point.xml";

    const std::map<int, std::vector<Point>>& GetList() const { return m_paths; }
    const std::vector<WORDMAPSECTION>& GetWorldSection() const { return m_sections; }
    // Never more than there are sections.
    int getWorldMapNumber() const { return m_sectionCount; }

private:
    void startElement(const XmlRow& row) override;
    void addSections(const XmlRow& row);

    std::map<int, std::vector<Point>> m_paths;
    std::vector<WORDMAPSECTION> m_sections;
    int m_sectionCount = 0;
    // Points before any area are area 0's; those after a refused area belong to none.
    std::optional<int> m_currentArea = 0;
};

}  // namespace tavik
