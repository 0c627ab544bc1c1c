#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/XmlTable.h"

namespace tavik {

struct ONEVIPDATA {
    int amount = 0;  // the first number of the line that says how the level is reached
    std::vector<std::string> lines;
};

struct VIPDESCRIBEDATA {
    std::string wayOne;              // for VIP 1 and 2, a format of: amount, VIP level, player level, VIP level
    std::string wayTwo;              // for the others, a format of: amount, VIP level
    std::vector<ONEVIPDATA> levels;  // from VIP 1
    int playerLevelForVip1 = 0;
    int playerLevelForVip2 = 0;
};

// The privileges of each VIP level. A level is an "Other" element, then one element a line, named like "Vip3".
class CCVipDescribeXML : public XmlTable, public SharedTable<CCVipDescribeXML> {
public:
    static constexpr std::string_view kFile = "vip_describe.xml";

    const VIPDESCRIBEDATA& GetVipData() const { return m_data; }

private:
    void startElement(const XmlRow& row) override;
    void endFile() override;
    void cannotStart() override;
    void addLine(const XmlRow& row);

    VIPDESCRIBEDATA m_data;
    int m_lastLevel = 0;
    std::optional<ONEVIPDATA> m_open;
    // Levels that no "Other" separates share their lines: these last entries of the list mirror the open record.
    std::size_t m_openLevels = 0;
};

}  // namespace tavik
