/*
 * Collects the lines of each VIP level, with the level number taken from the element's name.
 * "Other" starts a fresh record; each line then goes through addLine(), which updates the list at
 * once, so nothing is left to flush at the end.
 */
#include "tables/VipDescribeXML.h"

#include <algorithm>

#include "engine/Log.h"
#include "tables/XmlRow.h"

namespace tavik {

void CCVipDescribeXML::startElement(const XmlRow& row) {
    if (row.name() == "Other") {
        m_open = ONEVIPDATA{};
        m_openLevels = 0;
    } else if (row.name() == "UserLvGetVip") {
        if (row.firstAttributeIs("UserLv")) {
            m_data.playerLevelForVip1 = row.at(1).whole();
            m_data.playerLevelForVip2 = row.at(2).whole();
        }
    } else if (row.name() == "Getvip") {
        (row.firstAttributeIs("WayOne") ? m_data.wayOne : m_data.wayTwo) = row.at(1).text();
    } else if (row.name() != "VIP") {
        addLine(row);
    }
}

void CCVipDescribeXML::cannotStart() {
    logLine("加载VIP介绍配置失败！");
}

void CCVipDescribeXML::endFile() {
    m_lastLevel = 0;
}

void CCVipDescribeXML::addLine(const XmlRow& row) {
    constexpr std::size_t kPrefixLength = 3;
    constexpr int kLastOneDigitLevel = 9;
    if (!m_open || row.name().size() < kPrefixLength) {
        return;
    }
    // One digit is read until level 9 has been seen, then up to two: "Vip3" gives 3, and "Vip10"
    // gives 10 only after level 9. Levels must therefore come in rising order.
    const int level = wholeNumber(row.name().substr(kPrefixLength, m_lastLevel < kLastOneDigitLevel ? 1 : 2));
    if (level > m_lastLevel) {
        m_lastLevel = level;
        m_open->amount = row.at(2).whole();
        m_data.levels.emplace_back();
        ++m_openLevels;
    }
    m_open->lines.push_back(row.at(1).text());
    // With Vip1 and Vip2 under one "Other", both entries receive all lines so far and the latest
    // amount.
    std::fill_n(m_data.levels.rbegin(), m_openLevels, *m_open);
}

}  // namespace tavik
