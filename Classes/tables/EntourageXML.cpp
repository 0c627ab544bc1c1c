/*
 * Stores a card with its stated slot count, then fills its slots from the entourage element that
 * follows, four values to a slot.
 */
#include <optional>

#include "tables/EntourageXML.h"

#include <algorithm>

#include "tables/XmlRow.h"

namespace tavik {

void CEntourageXML::startElement(const XmlRow& row) {
    constexpr int kValuesEach = 4;
    if (row.name() == "card") {
        const std::optional<int> id = row.at(1).key<int>();
        if (!id) {
            return forget();
        }
        store(*id, {.count = row.at(2).u16(), .allots = {}});
    } else if (row.name() == "entourage" && current()) {
        // Takes the smaller of the stated count and the complete groups of four: with a count of 3
        // and 9 values, 9 / 4 gives 2 slots and the last value is left.
        const int slots = std::min<int>(current()->count, row.size() / kValuesEach);
        for (int slot = 0; slot < slots; ++slot) {
            // Values count from 1, so slot 1 starts at 5.
            const int first = 1 + slot * kValuesEach;
            current()->allots.push_back({.cardId = row.at(first).whole(),
                                         .slotCode = row.at(first + 1).whole(),
                                         .attributeKind = row.at(first + 2).whole(),
                                         .attributeValue = row.at(first + 3).whole()});
        }
    }
}

}  // namespace tavik
