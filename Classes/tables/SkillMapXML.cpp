#include <optional>

#include "tables/SkillMapXML.h"

#include "tables/XmlRow.h"

namespace tavik {

void CSkillMapXML::startElement(const XmlRow& row) {
    if (row.name() != "skill") {
        return;
    }
    const std::optional<int> id = row.at(1).key<int>();
    if (!id) {
        return forget();
    }
    store(*id, {.id = *id,
                .name = row.at(2).text(),
                .strength = row.at(3).whole(),
                .typeText = row.at(4).text(),
                .iconName = row.at(5).text(),
                .startingExp = row.at(6).whole(),
                .quality = row.at(7).whole(),
                .triggerText = row.at(8).text(),
                .extraEffectId = row.at(9).whole()});
}

}  // namespace tavik
