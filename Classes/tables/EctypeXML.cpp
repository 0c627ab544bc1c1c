/*
 * Stores a dungeon at each ECTYPEID element and adds the GOODS elements after it to that dungeon's
 * drops. GOODS without a current dungeon are ignored.
 */
#include <optional>

#include "tables/EctypeXML.h"

#include "tables/XmlRow.h"

namespace tavik {

void CEctypeXML::startElement(const XmlRow& row) {
    if (row.name() == "ECTYPEID") {
        const std::optional<int> id = row.at(1).key<int>();
        if (!id) {
            return forget();
        }
        store(*id, {.id = *id, .picture = row.at(2).text(), .description = row.at(3).text(), .drops = {}});
    } else if (row.name() == "GOODS" && current()) {
        current()->drops.push_back(row.at(1).whole());
    }
}

}  // namespace tavik
