#include <optional>

#include "tables/EquipMapXML.h"

#include "tables/XmlRow.h"

namespace tavik {

void CEquipMapXML::startElement(const XmlRow& row) {
    if (!row.firstAttributeIs("id")) {
        return;
    }
    const std::optional<int> id = row.at(1).key<int>();
    if (!id) {
        return forget();
    }
    store(*id, {.id = *id,
                .name = row.at(2).text(),
                .mainAttribute = row.at(3).whole(),
                .hp = row.at(4).whole(),
                .attack = row.at(5).whole(),
                .defence = row.at(6).whole(),
                .growth = row.at(7).real(),
                .iconName = row.at(8).text(),
                .price = row.at(9).whole(),
                .quality = row.at(10).whole(),
                .description = row.at(11).text(),
                .setText = row.at(12).text(),
                .setId = row.at(13).whole()});
}

}  // namespace tavik
