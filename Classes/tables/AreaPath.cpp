/*
 * Reads the sections of the world map and the points of each area's path. An idx element sets
 * m_currentArea, and the Pos elements after it add their points to that area in file order.
 */
#include "tables/AreaPath.h"

#include <algorithm>

#include "tables/XmlRow.h"

namespace tavik {

void CAreaPath::startElement(const XmlRow& row) {
    if (row.name() == "map") {
        addSections(row);
    } else if (row.name() == "idx") {
        m_currentArea = row.at(1).key<int>();
    } else if (row.name() == "Pos" && m_currentArea) {
        m_paths[*m_currentArea].push_back({row.at(1).wholeAsReal(), row.at(2).wholeAsReal()});
    }
}

void CAreaPath::addSections(const XmlRow& row) {
    constexpr int kValuesEach = 3;
    // Limits the stated count to the complete groups of three after it: 8 values allow (8 - 1) / 3
    // = 2 sections. A row without values gives -1 / 3, which is 0.
    m_sectionCount = std::clamp(row.at(1).whole(), 0, (row.size() - 1) / kValuesEach);
    for (int section = 0; section < m_sectionCount; ++section) {
        const int first = 2 + section * kValuesEach;
        m_sections.push_back({.firstArea = row.at(first).whole(),
                              .lastArea = row.at(first + 1).whole(),
                              .picture = "scene/" + row.at(first + 2).text()});
    }
}

}  // namespace tavik
