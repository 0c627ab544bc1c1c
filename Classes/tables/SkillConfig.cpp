/*
 * Stores one effect for each row that starts with "id", read by column position. A refused id adds
 * nothing.
 */
#include <optional>

#include "tables/SkillConfig.h"

#include "tables/XmlRow.h"

namespace tavik {

void CSkillConfig::startElement(const XmlRow& row) {
    if (!row.firstAttributeIs("id")) {
        return;
    }
    if (const std::optional<std::uint16_t> id = row.at(1).key<std::uint16_t>()) {
        // The casts keep numbers that StrikeStyle does not name.
        store(*id, {.animationCode = row.at(2).u16(),
                    .approach = StrikeStyle{row.at(3).u16()},
                    .hit = StrikeStyle{row.at(4).u16()},
                    .hitEffect = row.at(5).text(),
                    .sound = row.at(9).text()});
    }
}

}  // namespace tavik
