#pragma once

#include <string>
#include <string_view>

#include "tables/XmlTable.h"

namespace tavik {

struct EQUIPMAPXML {
    int id = 0;
    std::string name;
    int mainAttribute = 0;  // 1 attack, 2 defence, 3 life; also the thousands of the id
    int hp = 0;
    int attack = 0;
    int defence = 0;
    float growth = 0;      // for the server: what a level adds to the main attribute
    std::string iconName;  // file under "icon/equip/"
    int price = 0;         // for the server
    int quality = 0;
    std::string description;
    std::string setText;
    int setId = 0;  // 0: part of no set
};

// Every piece of equipment.
class CEquipMapXML : public KeyedTable<int, EQUIPMAPXML>, public SharedTable<CEquipMapXML> {
public:
    static constexpr std::string_view kFile = "equipment-string.xml";

    CEquipMapXML() : KeyedTable(Root::Skip) {}

private:
    void startElement(const XmlRow& row) override;
};

}  // namespace tavik
