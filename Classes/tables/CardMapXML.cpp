#include <optional>

#include "tables/CardMapXML.h"

#include "tables/XmlRow.h"

namespace tavik {

void CCardMapXML::startElement(const XmlRow& row) {
    if (!row.firstAttributeIs("id")) {
        return;
    }
    const std::optional<int> id = row.at(1).key<int>();
    if (!id) {
        return forget();
    }
    store(*id, {.id = *id,
                .name = row.at(2).text(),
                .quality = row.at(3).u16(),
                .maxQuality = row.at(4).u16(),
                .hp = row.at(5).whole(),
                .attack = row.at(6).whole(),
                .defence = row.at(7).whole(),
                .potential = row.at(8).whole(),
                .potentialCap = row.at(9).whole(),
                .introduction = row.at(10).text(),
                .pictureName = row.at(11).text(),
                .iconName = row.at(12).text(),
                .innateSkillId = row.at(13).whole(),
                .nextCardId = row.at(14).whole(),
                .fateIds = row.at(15).text(),
                .vocation = row.at(16).whole(),
                .attackStyle = row.at(17).u16()});
}

}  // namespace tavik
