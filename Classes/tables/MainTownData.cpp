/*
 * Turns each row whose first attribute is "id" into a town record, reading columns by position, so
 * their order in the file matters.
 */
#include <optional>

#include "tables/MainTownData.h"

#include "tables/XmlRow.h"

namespace tavik {

void CMainTownData::startElement(const XmlRow& row) {
    if (!row.firstAttributeIs("id")) {
        return;
    }
    const std::optional<std::uint16_t> id = row.at(1).key<std::uint16_t>();
    if (!id) {
        return forget();
    }
    // Columns 5, 6 and 11 are not read. A missing column gives 0 or empty text.
    store(*id, {.id = *id,
                .level = row.at(2).u16(),
                .position = {row.at(3).real(), row.at(4).real()},
                .picture = row.at(7).text(),
                .icon = row.at(8).text(),
                .name = row.at(9).text(),
                .description = row.at(10).text(),
                .namePlatePosition = {row.at(12).real(), row.at(13).real()}});
}

}  // namespace tavik
