/*
 * Stores a map button for each "Tollgate" row. Attributes are found by name, so their order is
 * free, and a missing one reads as 0 or empty text; a missing "id" thus gives key 0.
 */
#include <optional>

#include "tables/WorldConfig.h"

#include "tables/XmlRow.h"

namespace tavik {

void CWorldConfig::startElement(const XmlRow& row) {
    if (row.name() != "Tollgate") {
        return;
    }
    const std::optional<std::uint16_t> id = row.named("id").key<std::uint16_t>();
    if (!id) {
        return forget();
    }
    store(*id, {.id = *id,
                .position = {row.named("x").real(), row.named("y").real()},
                .level = row.named("level").u16(),
                .icon = row.named("icon").text(),
                .nameImage = row.named("nameImage").text(),
                .headText = row.named("headText").text()});
}

}  // namespace tavik
