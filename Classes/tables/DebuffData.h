#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "tables/XmlTable.h"

namespace tavik {

// A lasting state, and its mark on a card. Each of the three names may be empty.
struct DEBUFFDATA {
    int id = 0;
    std::string image;      // picture file
    std::string animation;  // frame effect
    std::string particle;   // particle file
    Point offset;           // from the card's position
    bool loop = false;
    int percent = 0;  // damage over time: the share dealt each round; life steal: the share recovered
};

// The states that skills leave on cards.
class CDebuffData : public KeyedTable<std::uint16_t, DEBUFFDATA>, public SharedTable<CDebuffData> {
public:
    static constexpr std::string_view kFile = "debuff-config.xml";

    CDebuffData() : KeyedTable(Root::SkipEachTime) {}

private:
    void startElement(const XmlRow& row) override;
};

}  // namespace tavik
