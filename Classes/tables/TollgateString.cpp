/*
 * Reads each stage from a "gamemap" row and appends the "goods" rows after it to that stage's
 * drops. Both kinds are read by column position, so a stage must precede its drops.
 */
#include <optional>

#include "tables/TollgateString.h"

namespace tavik {

void CTollgateString::startElement(const XmlRow& row) {
    if (row.name() == "gamemap") {
        const std::optional<int> wide = row.at(1).key<int>();
        if (!wide) {
            return forget();
        }
        // Map 700, place 5 is 70005, stored under 70005 - 65536 = 4469. Lookups must narrow the id
        // the same way. Reading it as an int first avoids a log line for each such id.
        const auto id = static_cast<std::uint16_t>(*wide);  // by design the low 16 bits of the map id x 100 + place
        store(id, {.id = id,
                   .name = row.at(2).text(),
                   .description = row.at(3).text(),
                   .kind = StageKind{row.at(4).u8()},
                   .dailyLimit = row.at(5).u8(),
                   .staminaCost = row.at(6).text(),
                   .coins = row.at(7).text(),
                   .experience = row.at(8).text(),
                   .monsterPicture = row.at(9).text(),
                   .drops = {}});
    } else if (row.name() == "goods" && current()) {
        current()->drops.push_back({.id = row.at(1).u16(),
                                    .gainType = ItemKind{row.at(2).u8()},
                                    .goodsKind = GoodsKind{row.at(3).u8()},
                                    .chance = row.at(4).u8(),
                                    .name = row.at(5).text(),
                                    .iconName = row.at(6).text(),
                                    .quality = row.at(7).u8()});
    }
}

}  // namespace tavik
