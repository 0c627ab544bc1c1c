/*
 * Keeps effects by name and adds each Frame element to the effect that m_current points to. The
 * pointer stays valid while the map grows, and endFile clears it between files.
 */
#include "tables/FrameNumberData.h"

#include "tables/XmlRow.h"

namespace tavik {

const FRAMENUMBERCELL* CFrameNumberData::findEffect(std::string_view name) const {
    const auto found = m_effects.find(name);
    return found == m_effects.end() ? nullptr : &found->second;
}

void CFrameNumberData::startElement(const XmlRow& row) {
    if (row.name() == "Effect") {
        // Finds or creates the effect; the assignment below then replaces it whole, so an older
        // namesake's frames are not kept in front of the new ones.
        m_current = &m_effects[row.at(1).text()];
        *m_current = {.frames = {},
                      .scaleX = row.at(2).real(),
                      .scaleY = row.at(3).real(),
                      .offset = {row.at(4).real(), row.at(5).real()}};
    } else if (row.name() == "Frame" && m_current) {
        m_current->frames.push_back(row.at(1).text());
    }
}

}  // namespace tavik
