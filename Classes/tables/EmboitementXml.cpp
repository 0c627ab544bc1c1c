/*
 * Starts an empty list at each equipment element, and the addition elements after it append to the
 * current set. Without a current set they are ignored.
 */
#include <optional>

#include "tables/EmboitementXml.h"

#include "tables/XmlRow.h"

namespace tavik {

void CEmboitementXml::startElement(const XmlRow& row) {
    if (row.name() == "equipment") {
        const std::optional<int> id = row.at(1).key<int>();
        if (!id) {
            return forget();
        }
        store(*id, {});
    } else if (row.name() == "addition" && current()) {
        current()->push_back(
            {.attributeKind = row.at(1).whole(), .piecesNeeded = row.at(2).whole(), .value = row.at(3).whole()});
    }
}

}  // namespace tavik
