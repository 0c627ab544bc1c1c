#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/XmlTable.h"

namespace tavik {

struct CARDMAPXML {
    int id = 0;
    std::string name;
    std::uint16_t quality = 0;
    std::uint16_t maxQuality = 0;  // what the card can reach by advancing
    int hp = 0;
    int attack = 0;
    int defence = 0;
    int potential = 0;     // for the server
    int potentialCap = 0;  // for the server
    std::string introduction;
    std::string pictureName;  // sprite frame of the figure
    std::string iconName;     // file under "icon/card/"
    int innateSkillId = 0;
    int nextCardId = 0;   // for the server: the same hero one quality up, or 0
    std::string fateIds;  // up to three four-digit ids with commas between them, or "0"
    int vocation = 0;     // four-digit code shared by all qualities of one hero; its thousands are the profession
    std::uint16_t attackStyle = 0;  // the SKILLEFFECT of the normal attack
};

// Every card of the game.
class CCardMapXML : public KeyedTable<int, CARDMAPXML>, public SharedTable<CCardMapXML> {
public:
    static constexpr std::string_view kFile = "cardmap-string.xml";

    CCardMapXML() : KeyedTable(Root::Skip) {}

private:
    void startElement(const XmlRow& row) override;
};

}  // namespace tavik
