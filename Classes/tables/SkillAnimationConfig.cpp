/*
 * Keeps animations in a map of groups, each a map of entries. A "SkillType" row selects the group
 * that later "AllValues" rows fill, and Find() splits one code into both keys. Entries before the
 * first "SkillType" go to group 0.
 */
#include "tables/SkillAnimationConfig.h"

#include "tables/XmlRow.h"

namespace tavik {

const SKILLANIMATIONDATA* CSkillAnimationConfig::Find(std::uint16_t animationCode) const {
    // Code 305 means group 3, entry 5. An entry number must stay below 100 to be reachable this
    // way.
    const auto group = m_groups.find(static_cast<std::uint16_t>(animationCode / kCodesPerGroup));
    if (group == m_groups.end()) {
        return nullptr;
    }
    const auto entry = group->second.find(static_cast<std::uint16_t>(animationCode % kCodesPerGroup));
    return entry == group->second.end() ? nullptr : &entry->second;
}

void CSkillAnimationConfig::startElement(const XmlRow& row) {
    if (row.name() == "SkillType" && row.firstAttributeIs("id")) {
        m_currentGroup = row.at(1).key<std::uint16_t>();
    } else if (row.name() == "AllValues" && row.firstAttributeIs("type") && m_currentGroup) {
        const std::optional<std::uint16_t> entry = row.at(1).key<std::uint16_t>();
        if (!entry) {
            return;
        }
        constexpr int kFirstText = 2;
        constexpr int kLastText = 7;
        bool empty = true;
        for (int position = kFirstText; position <= kLastText; ++position) {
            // Columns 4 and 7 count here although they are not stored.
            empty = empty && row.at(position).text().empty();
        }
        // A repeated group and entry replaces the earlier one.
        m_groups[*m_currentGroup][*entry] = {.main = row.at(2).text(),
                                             .impactEffect = row.at(3).text(),
                                             .hitEffect = row.at(5).text(),
                                             .nameBanner = row.at(6).text(),
                                             .empty = empty};
    }
}

}  // namespace tavik
