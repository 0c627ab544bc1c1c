#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Kinds.h"
#include "tables/XmlRow.h"
#include "tables/XmlTable.h"

namespace tavik {

enum class StageKind : std::uint8_t { Normal = 0, Pick = 1, Boss = 2 };

// Something a stage may drop.
struct DROPGOODSDATA {
    std::uint16_t id = 0;
    ItemKind gainType = ItemKind::None;
    GoodsKind goodsKind = GoodsKind::None;  // for goods: picks the icon's folder
    std::uint8_t chance = 0;                // for the server, in percent
    std::string name;
    std::string iconName;
    std::uint8_t quality = 0;
};

struct TOLLCONFIG {
    std::uint16_t id = 0;  // the low 16 bits of map id x 100 + position
    std::string name;
    std::string description;
    StageKind kind = StageKind::Normal;
    std::uint8_t dailyLimit = 0;  // free tries a day
    // The three numbers are shown as they are written; wholeNumber() gives their values.
    std::string staminaCost;
    std::string coins;
    std::string experience;
    std::string monsterPicture;  // file under "icon/card/"
    std::vector<DROPGOODSDATA> drops;
};

// Every stage, normal and elite.
class CTollgateString : public KeyedTable<std::uint16_t, TOLLCONFIG>, public SharedTable<CTollgateString> {
public:
    static constexpr std::string_view kFile = "gamemap-string.xml";

    CTollgateString() : KeyedTable(Root::Skip) {}

private:
    void startElement(const XmlRow& row) override;
};

}  // namespace tavik
