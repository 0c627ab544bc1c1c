/*
 * Turns each Debuff element into one state, reading its attributes by name, so their order in the
 * file is free.
 */
#include <optional>

#include "tables/DebuffData.h"

#include "tables/XmlRow.h"

namespace tavik {

void CDebuffData::startElement(const XmlRow& row) {
    if (row.name() != "Debuff") {
        return;
    }
    // The key must fit 16 bits; a row whose id does not is dropped whole.
    const std::optional<std::uint16_t> key = row.named("id").key<std::uint16_t>();
    if (!key) {
        return forget();
    }
    // The attribute is spelled "partical" here, and only a loop value of 1 repeats.
    store(*key, {.id = row.named("id").whole(),
                 .image = row.named("image").text(),
                 .animation = row.named("animation").text(),
                 .particle = row.named("partical").text(),
                 .offset = {row.named("offsetX").real(), row.named("offsetY").real()},
                 .loop = row.named("loop").whole() == 1,
                 .percent = row.named("per").whole()});
}

}  // namespace tavik
