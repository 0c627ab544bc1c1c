#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/XmlTable.h"

namespace tavik {

struct TASKAWARD {
    std::uint16_t goodstype = 0;  // the gain type
    int goodsid = 0;
    int amount = 0;
};

struct MAPTASKXML {
    int id = 0;
    std::string title;
    std::string intro;
    std::string target;
    int previd = 0;
    int nextid = 0;
    std::uint16_t tasktype = 0;
    int gameid = 0;  // the stage that the task points to
    std::uint16_t needtimes = 0;
    std::uint16_t goodstype = 0;
    int goodsid = 0;
    int goodsnum = 0;
    std::vector<TASKAWARD> rewards;
};

// The chain of tasks shown on the world map.
class CMapTaskXML : public KeyedTable<int, MAPTASKXML>, public SharedTable<CMapTaskXML> {
public:
    static constexpr std::string_view kFile = "maintask-string.xml";

    CMapTaskXML() : KeyedTable(Root::Skip) {}

private:
    void startElement(const XmlRow& row) override;
};

}  // namespace tavik
