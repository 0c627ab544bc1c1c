#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "tables/XmlTable.h"

namespace tavik {

// A button on the world map: an area (ids from 100) or a door to another section (ids below 100).
struct WORLDCONFIG {
    std::uint16_t id = 0;
    Point position;
    std::uint16_t level = 0;  // an area: the player level it needs; a door: the section it leads to
    std::string icon;
    std::string nameImage;
    std::string headText;
};

// The areas and doors of the world map.
class CWorldConfig : public KeyedTable<std::uint16_t, WORLDCONFIG>, public SharedTable<CWorldConfig> {
public:
    static constexpr std::string_view kFile = "world-config.xml";

    CWorldConfig() : KeyedTable(Root::SkipEachTime) {}

private:
    void startElement(const XmlRow& row) override;
};

}  // namespace tavik
