#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "tables/XmlTable.h"

namespace tavik {

// A building, a menu button or a feature that opens at a player level.
struct MAINTOWNCONFIG {
    std::uint16_t id = 0;
    std::uint16_t level = 0;
    Point position;
    std::string picture;  // sprite frame of the building or button
    std::string icon;     // sprite frame for the new-function popup
    std::string name;
    std::string description;
    Point namePlatePosition;
};

// The functions of the town.
class CMainTownData : public KeyedTable<std::uint16_t, MAINTOWNCONFIG>, public SharedTable<CMainTownData> {
public:
    static constexpr std::string_view kFile = "main-config.xml";

    CMainTownData() : KeyedTable(Root::Skip) {}

private:
    void startElement(const XmlRow& row) override;
};

}  // namespace tavik
